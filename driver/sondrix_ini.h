// The library's access to Velmora.INI: one read or write per key, the file opened and closed each time.
#pragma once
#include <string>

namespace sondrix {

// Resolves the INI path (the application-data folder's Velmora.INI); never migrates older files.
void Sondrix_Ini_Init();
const std::string& Sondrix_Ini_Path();

int Sondrix_Ini_Read_Integer(const std::string& section, const std::string& key, int def);
bool Sondrix_Ini_Read_Boolean(const std::string& section, const std::string& key, bool def);
double Sondrix_Ini_Read_Real(const std::string& section, const std::string& key, int width, int decimals, double def);
std::string Sondrix_Ini_Read_String(const std::string& section, const std::string& key, const std::string& def);

void Sondrix_Ini_Write_Integer(const std::string& section, const std::string& key, int value);
void Sondrix_Ini_Write_Boolean(const std::string& section, const std::string& key, bool value);
void Sondrix_Ini_Write_Real(const std::string& section, const std::string& key, double value, int width, int decimals);
void Sondrix_Ini_Delete_Key(const std::string& section, const std::string& key);

}  // namespace sondrix
