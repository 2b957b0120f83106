/*
 * Runs a User menu entry by its number; the body ignores the number and returns.
 */
#include "users/user_commands_window.h"

void RunUserCommand(int) {}
