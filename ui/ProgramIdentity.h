// The program's name, version, maker and desktop entry, handed to Qt once,
// before the application object exists. Everything that names the program
// reads them back from Qt: window titles, message boxes, the command line's
// answers, the settings' place and the desktop's window grouping.
#pragma once

void ApplyProgramIdentity();
