// File/Read multiple data files and combine: the files chosen together in the open dialog become one
// survey. Their electrode positions must agree where they overlap; their points are appended in the
// dialog's order up to the list's capacity (45000), and the electrode range, positions and measured
// contact resistances of every file that gave points are merged. The combination is built in private
// tables, allocated for the command, and replaces the program's survey only at the end.
#pragma once

// MainMenu_File_Read_and_combineClick. True when the files were combined. False when the dialog was
// cancelled, or a file could not be opened or was refused (the command ends there, nothing is combined),
// or a file's electrode positions do not fit the files before it (the list is then empty).
bool LoadData_File_Read_and_combine();
