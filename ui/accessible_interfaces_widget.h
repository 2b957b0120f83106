#pragma once
// The accessible interfaces of this program's own widgets: readable text (ReadableLabel, the
// boxes of text lines, a scroll area or frame that reads its text), the rows of a LineTable
// as a table, notices read as notifications and windows named after their title line.

// Installs them; the program does so as it starts, and a later call changes nothing.
void UseAccessibleInterfaces();
