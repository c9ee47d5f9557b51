// The section "Contact resistances" of the data file, on the file open through the line I/O
// (core/tools_fileio.h): the run's settings, its details when asked, and one line per electrode of the
// rows in use, remote electrodes included.
#pragma once

// mode 0 writes the section at the end of the file, mode 1 reads it from the whole file; with `show`
// the reading refills the window's grid and graph and runs its show handler. Other modes do nothing.
// The data-file writer calls it with (0, true), the reader with (1, its own display flag).
void MeasureR_Readwrite_To_File(int mode, bool show);
