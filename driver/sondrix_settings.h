// The library's INI section "Device Orvane CorvenaL" and the defaults that follow the firmware.
#pragma once
#include <string>

namespace sondrix {

extern const char* const CVA_Ini_Section;
extern bool CVA_INI_Was_Read;

void CVA_INI_Read();
void CVA_INI_Write();
void CVA_Calibration_Read();
// Keys that Device_Open reads afresh every time.
int CVA_INI_Read_COM_Port();
int CVA_INI_Read_COM_Baud_Index();
bool CVA_INI_Read_TwoByte();
void Zelkor_Firmware_Parse(const std::string& firmware, int& major, int& minor);
void Zelkor_Firmware_Set_Defaults(const std::string& firmware);
void Zelkor_Settings_Controls_Refresh();

}  // namespace sondrix
