/*
 * Switches electrodes by sending one code letter and a one- or two-byte address. The AB, MN,
 * booster and single-electrode routines share one checked send routine and keep the view's fields
 * and check boxes. Letters A to D switch on and E to H switch off the same four roles in order.
 * Sending does not pace the chain: a caller follows a batch with Zelkor_Wait_Commands, giving the
 * number of commands sent.
 */
#include "driver/sondrix_zelkor.h"

#include <cctype>
#include <cmath>

#include "core/missing_values.h"
#include "core/tools.h"
#include "driver/sondrix_comx.h"
#include "driver/sondrix_corvenal.h"
#include "driver/sondrix_settings.h"
#include "driver/sondrix_views.h"

namespace sondrix {

// Zelkor_Set_AB and Zelkor_Set_MN store an address here after an accepted switch-on; a refused
// address or a switch-off leaves the previous value.
int32_t Zelkor_Last_A = 0, Zelkor_Last_B = 0, Zelkor_Last_M = 0, Zelkor_Last_N = 0;

namespace {

// The protocol's initialisation switches chain mode on through this unit.
[[maybe_unused]] const bool kMode_Hooked = [] {
    // The lambda exists for this assignment; the bool only gives it a place to run at static
    // initialisation.
    CVA_Zelkor_Mode_hook = Zelkor_Mode;
    return true;
}();

}  // namespace

void Zelkor_Address_Length_Message() {
    Zelkor_View.Label_Message =
        Zelkor_TwoByte ? "Zelkor address length 2 bytes" : "Zelkor address length 1 byte";
}

// Returns false with no byte sent when the address is out of range.
bool Zelkor_Send_Electrode_Command(char code, int64_t address) {
    const bool wait = Zelkor_Handshake && Zelkor_View.ReAddress_Connected;
    // The limit may be 65535 while the chain still takes one byte: such an address would go out cut.
    const int64_t fits = Zelkor_TwoByte ? 65535 : 255;
    // With the limit at 65535 and one-byte addressing, address 300 must be refused: masked to a
    // byte it would reach electrode 44.
    if (address < 0 || address > Zelkor_Max_Address || address > fits) {
        // MissingValue_int stands for an electrode that is not used, so it is refused without a
        // message.
        if (address != MissingValue_int)
            Zelkor_View.Label_Message = "Error in electrode " + std::to_string(int((unsigned char)code)) + " # " +
                                        std::to_string(address) + " out of range";
        return false;
    }
    // The code never waits; the handshake wait belongs to the address, which completes the
    // command.
    CVA_Send_Command(code, false, 1);
    if (Zelkor_TwoByte) {
        CVA_Send_Address_2Byte(uint16_t(address), wait);
    } else {
        CVA_Send_Command(char(address & 0xff), wait, 0);
    }
    Zelkor_Address_Length_Message();
    return true;
}

// With the handshake the fixed offset is enough. Otherwise the result is the chain's time for n
// commands less the time the port itself needs, never below 0.
int Zelkor_Command_Time_ms(int n) {
    const int offset = Zelkor_Settings.Command_Offset_ms;
    if (Zelkor_Handshake) return offset;
    const double t = CVA_Byte_Time_ms(ComX().BaudRate());
    const double t1200 = 8.33;
    // One-byte example with n = 2, offset 0 and t = 1.04: 4 * 8.33 - 4 * 1.04 = 29.16, so 29 ms.
    // Two-byte commands count three bytes at half of t1200 each.
    const double ms = Zelkor_TwoByte ? offset + n * 3 * (t1200 / 2) - n * 3 * t : offset + n * 2 * t1200 - n * 2 * t;
    const int r = int(std::nearbyint(ms));
    return r < 0 ? 0 : r;
}

void Zelkor_Wait_Commands(int n) { Delay_ms(false, Zelkor_Command_Time_ms(n)); }

void Zelkor_Address_Limits(bool twoByte, int32_t& min, int32_t& max) {
    Zelkor_Max_Address = twoByte ? 65535 : 255;
    // The booster takes the top address of the range, so it moves whenever the address length
    // changes.
    Zelkor_Booster_Address = Zelkor_Max_Address;
    min = 0;
    max = Zelkor_Max_Address;
}

void Zelkor_Send_Address_Length(bool twoByte) { ComX_Send_Byte(twoByte ? 'Z' : 'Y', true); }

// A and B are sent independently, so a missing B does not keep A from switching. Switching off
// leaves the edit fields alone.
void Zelkor_Set_AB(bool on, int32_t A, int32_t B) {
    if (on) {
        if (Zelkor_Send_Electrode_Command('A', A)) {
            Zelkor_View.Edit_A = A;
            Zelkor_Last_A = A;
        }
        if (Zelkor_Send_Electrode_Command('B', B)) {
            Zelkor_View.Edit_B = B;
            Zelkor_Last_B = B;
        }
    } else {
        Zelkor_Send_Electrode_Command('E', A);
        Zelkor_Send_Electrode_Command('F', B);
    }
    Zelkor_View.CheckBox_A = Zelkor_View.CheckBox_B = on;
}

void Zelkor_Set_MN(bool on, int32_t M, int32_t N) {
    if (on) {
        if (Zelkor_Send_Electrode_Command('C', M)) {
            Zelkor_View.Edit_M = M;
            Zelkor_Last_M = M;
        }
        if (Zelkor_Send_Electrode_Command('D', N)) {
            Zelkor_View.Edit_N = N;
            Zelkor_Last_N = N;
        }
    } else {
        Zelkor_Send_Electrode_Command('G', M);
        Zelkor_Send_Electrode_Command('H', N);
    }
    Zelkor_View.CheckBox_M = Zelkor_View.CheckBox_N = on;
}

// The booster has no letter of its own: it uses electrode A's on and off codes with the booster
// address.
void Zelkor_Booster(bool on, bool waitDelay) {
    Zelkor_Send_Electrode_Command(on ? 'A' : 'E', Zelkor_Booster_Address);
    Zelkor_View.CheckBox_Booster = on;
    if (waitDelay) Delay_ms(true, Zelkor_Settings.Delay_ms);
}

void Zelkor_Mode(bool on, bool booster) {
    // Restoring the earlier value, not false, keeps the flag set for an outer caller that is still
    // switching.
    const bool was = Zelkor_Switching;
    Zelkor_Switching = true;
    if (on) {
        CVA_Send_Command('W', true, 0);
        CVA_View.RadioGroup_Zelkor_on = true;
        Delay_ms(true, Zelkor_Settings.Delay_ms);
        if (booster) {
            Zelkor_Booster(true, false);
            Zelkor_Wait_Commands(1);
            Delay_ms(true, Zelkor_Settings.Delay_ms);
        }
    } else {
        Zelkor_Booster(false, false);
        Zelkor_Wait_Commands(1);
        CVA_Send_Command('X', true, 0);
        CVA_View.RadioGroup_Zelkor_on = false;
        // The edit fields supply the addresses to release, so they must still hold the electrodes
        // that are on. Each wait matches the commands just sent: two for a pair, one for the
        // booster.
        Zelkor_Set_AB(false, Zelkor_View.Edit_A, Zelkor_View.Edit_B);
        Zelkor_Wait_Commands(2);
        Zelkor_Set_MN(false, Zelkor_View.Edit_M, Zelkor_View.Edit_N);
        Zelkor_Wait_Commands(2);
        Zelkor_Booster(false, false);
        Zelkor_Wait_Commands(1);
    }
    Zelkor_Switching = was;
}

void Zelkor_Reset_Step(bool reset, bool booster, bool waitDelay) {
    if (reset) {
        // This command carries no address, so all four electrode marks are cleared together; the
        // edit fields keep their addresses.
        CVA_Send_Command('I', Zelkor_Handshake, 1);
        CVA_Send_Command('I', Zelkor_Handshake, 1);
        Zelkor_View.CheckBox_A = Zelkor_View.CheckBox_B = Zelkor_View.CheckBox_M = Zelkor_View.CheckBox_N = false;
        Zelkor_View.Row_A = Zelkor_View.Row_B = Zelkor_View.Row_M = Zelkor_View.Row_N = false;
    }
    if (waitDelay) Delay_ms(true, Zelkor_Settings.Delay_ms);
    if (booster) Zelkor_Booster(true, false);
}

void Zelkor_Set_ABMN_Old_New(int32_t A, int32_t B, int32_t M, int32_t N, int32_t Aold, int32_t Bold,
                             int32_t Mold, int32_t Nold) {
    // New electrodes can go on before the old go off only if neither A nor B stays. With A 1 to 1
    // and B 4 to 5, the closing off command would name address 1, which was just switched on, so
    // the reset branch is taken.
    if (Aold != A && (Bold != B || B == MissingValue_int)) {
        Zelkor_Set_MN(false, Mold, Nold);
        Zelkor_Set_MN(true, M, N);
        Zelkor_Set_AB(true, A, B);
        Zelkor_Set_AB(false, Aold, Bold);
    } else {
        // The reset opens the current path, so a running transmitter is stopped first and
        // restarted only if it was on.
        const bool wasOn = CVA_Transmitter_On;
        if (wasOn) {
            CVA_Transmitter(false);
            Delay_ms(false, 100);
        }
        Zelkor_Reset_Step(true, false, true);
        Zelkor_Set_MN(true, M, N);
        Zelkor_Set_AB(true, A, B);
        if (wasOn) CVA_Transmitter(true);
    }
    // Eight is the command count of the first branch: four pairs.
    Zelkor_Wait_Commands(8);
}

void Zelkor_Set_Electrode(int32_t address, char letter, bool on) {
    Zelkor_View.Edit_Single = address;
    const char L = char(std::toupper((unsigned char)letter));
    int role;
    switch (L) {
        case 'A': role = 0; break;
        case 'B': role = 1; break;
        case 'M': role = 2; break;
        case 'N': role = 3; break;
        default: return;
    }
    // The three arrays follow the role order of the switch above; 'n' gives role 3, hence code D
    // for on and H for off.
    bool* row[] = {&Zelkor_View.Row_A, &Zelkor_View.Row_B, &Zelkor_View.Row_M, &Zelkor_View.Row_N};
    bool* check[] = {&Zelkor_View.CheckBox_A, &Zelkor_View.CheckBox_B, &Zelkor_View.CheckBox_M,
                     &Zelkor_View.CheckBox_N};
    int32_t* field[] = {&Zelkor_View.Edit_A, &Zelkor_View.Edit_B, &Zelkor_View.Edit_M, &Zelkor_View.Edit_N};
    *row[role] = on;
    if (on) {
        Zelkor_Send_Electrode_Command(char('A' + role), address);
        *field[role] = address;
        *check[role] = true;
    } else {
        Zelkor_Send_Electrode_Command(char('E' + role), address);
    }
}

void Zelkor_Set_12byte(bool twoByte, bool tell, int32_t& min, int32_t& max) {
    // Must come first: it sets the max and booster address shown below.
    Zelkor_Address_Limits(twoByte, min, max);
    if (tell) Zelkor_Send_Address_Length(twoByte);
    Zelkor_View.Address_Max = max;
    Zelkor_View.Edit_Booster = Zelkor_Booster_Address;
    Zelkor_Address_Length_Message();
}

int Zelkor_Wait_before_Measurement_f_ms(bool UTx, double f_Hz) {
    if (std::fabs(f_Hz) <= 0.001 || !Zelkor_Settings.Delay_use_T)
        return UTx ? Zelkor_Settings.Delay_UTx_ms : Zelkor_Settings.Delay_ms;
    // One signal period plus the fixed delay: 5 Hz gives 200 ms + Delay_ms. Near-zero frequencies
    // have left above, which avoids the division.
    return int(std::nearbyint(1000.0 / f_Hz)) + Zelkor_Settings.Delay_ms;
}

void Zelkor_Wait_after_Switching_Current(const std::string& direction, const std::string& firmware) {
    const int timing = CVA_View.RadioGroup_Current_timing;
    // Timing 0 skips the wait; values outside 0 to 2 wait. Versions compare as text, which relies
    // on the form digit, dot, two digits.
    const bool wait = timing == 1 || (timing == 2 && firmware < "4.40") || timing < 0 || timing > 2;
    if (wait) Delay_ms(false, direction == "down" ? 50 : 100);
}

void Zelkor_Wait_before_U_Sender(const std::string& firmware) {
    if (firmware < "3.31") Delay_ms(false, 500);
}

}  // namespace sondrix
