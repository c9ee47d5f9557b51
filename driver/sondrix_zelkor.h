// Electrode-chain addressing: electrode commands with one- or two-byte addresses, the booster, the
// reset step, chain mode, command times and settling waits. The address settings are the settings
// unit's.
#pragma once
#include <cstdint>
#include <string>

namespace sondrix {

extern int32_t Zelkor_Last_A, Zelkor_Last_B, Zelkor_Last_M, Zelkor_Last_N;

bool Zelkor_Send_Electrode_Command(char code, int64_t address);
int Zelkor_Command_Time_ms(int n);
void Zelkor_Wait_Commands(int n);
void Zelkor_Address_Limits(bool twoByte, int32_t& min, int32_t& max);
void Zelkor_Send_Address_Length(bool twoByte);
void Zelkor_Address_Length_Message();
void Zelkor_Set_AB(bool on, int32_t A, int32_t B);
void Zelkor_Set_MN(bool on, int32_t M, int32_t N);
void Zelkor_Booster(bool on, bool waitDelay);
// Chain mode on (with the booster when asked) or off; silences the port's messages meanwhile.
void Zelkor_Mode(bool on, bool booster);
void Zelkor_Reset_Step(bool reset, bool booster, bool waitDelay);
void Zelkor_Set_ABMN_Old_New(int32_t A, int32_t B, int32_t M, int32_t N, int32_t Aold, int32_t Bold,
                             int32_t Mold, int32_t Nold);
void Zelkor_Set_Electrode(int32_t address, char letter, bool on);
void Zelkor_Set_12byte(bool twoByte, bool tell, int32_t& min, int32_t& max);
int Zelkor_Wait_before_Measurement_f_ms(bool UTx, double f_Hz);
void Zelkor_Wait_after_Switching_Current(const std::string& direction, const std::string& firmware);
void Zelkor_Wait_before_U_Sender(const std::string& firmware);

}  // namespace sondrix
