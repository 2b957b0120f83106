#pragma once

// The four entries of the "User" menu: 0 "Log in", 1 "Work record", 2 "Change password",
// 3 "Log out".
void RunUserCommand(int number);
