// _Form_main_Enable_File_Menu: which File items are enabled for the survey in memory. Called by the
// caption-and-menu routine, after a read, after File/New, after data from the instrument and by the
// cable and profile windows.
#pragma once

// data: the survey holds data points. Read and combine (and Extra/Monitoring) are always enabled; Save,
// ZOND, the two CSV items and "Save parameter set to device" need data; "Read backup file" the
// automatic-backup option; each other export data and a survey it writes (profiling, mapping, the
// array type). Device/Sonar and the Hydro manual item are made visible.
void _Form_main_Enable_File_Menu(bool data);
