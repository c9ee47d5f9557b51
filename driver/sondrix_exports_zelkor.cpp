// Electrode-chain exports: switching electrodes and the booster, address length, settling waits.
#include "core/tools.h"
#include "driver/sondrix.h"
#include "driver/sondrix_corvenal.h"
#include "driver/sondrix_settings.h"
#include "driver/sondrix_shortstring.h"
#include "driver/sondrix_views.h"
#include "driver/sondrix_zelkor.h"

using namespace sondrix;

SONDRIX_API void Device_wait_ms_after_switching_current(const uint8_t* direction, const uint8_t* firmware) {
    Zelkor_Wait_after_Switching_Current(ShortString_Get(direction), ShortString_Get(firmware));
}

// Does not wait: it returns the current setting, which the INI read or the firmware defaults have
// put there.
SONDRIX_API int32_t Device_wait_ms_before_measurement_Read() { return Zelkor_Settings.Delay_ms; }

SONDRIX_API void Device_wait_ms_before_measurement_U_Sender_V_while_measuring_R(const uint8_t* firmware) {
    Zelkor_Wait_before_U_Sender(ShortString_Get(firmware));
}

SONDRIX_API void Device_wait_ms_before_measurement_f(bool UTx, float f_Hz) {
    // The Zelkor routine only works out the time for this frequency; the waiting itself happens
    // here.
    Delay_ms(true, Zelkor_Wait_before_Measurement_f_ms(UTx, f_Hz));
}

SONDRIX_API void Device_set_ABMN_on_ABMN_off(int32_t A, int32_t B, int32_t M, int32_t N, int32_t Aold, int32_t Bold,
                                             int32_t Mold, int32_t Nold) {
    Zelkor_Set_ABMN_Old_New(A, B, M, N, Aold, Bold, Mold, Nold);
}

SONDRIX_API void Device_resetABMN_setBooster_setAB_setMN(bool reset, bool booster, bool setAB, int32_t A, int32_t B,
                                                         int32_t M, int32_t N) {
    Zelkor_Reset_Step(reset, booster, false);
    if (setAB) Zelkor_Set_AB(true, A, B);
    Zelkor_Set_MN(true, M, N);
    // The wait is counted in commands: 4 for the electrodes, plus one each for reset and booster.
    // Reset without booster gives 5. The 4 stays even when setAB is false.
    Zelkor_Wait_Commands(4 + int(reset) + int(booster));
}

// Same steps as the export above, but M and N are set before A and B.
SONDRIX_API void Device_resetABMN_setBooster_setMN_setAB(bool reset, bool booster, bool setAB, int32_t A, int32_t B,
                                                         int32_t M, int32_t N) {
    Zelkor_Reset_Step(reset, booster, false);
    Zelkor_Set_MN(true, M, N);
    // When A and B are left alone and M255_N255 is set, a second M/N pair with address 255 follows
    // the real one. The calls then again name four electrodes, matching the 4 in the wait below.
    if (!setAB && Zelkor_Settings.M255_N255) Zelkor_Set_MN(true, 255, 255);
    if (setAB) Zelkor_Set_AB(true, A, B);
    Zelkor_Wait_Commands(4 + int(reset) + int(booster));
}

SONDRIX_API bool Device_allow_AB_eingeschaltet_lassen() { return Zelkor_Settings.Allow_AB_On; }

SONDRIX_API void Device_reset_set_Booster(bool booster, bool waitDelay) {
    Zelkor_Reset_Step(true, booster, waitDelay);
    // With waitDelay the waiting is left to Zelkor_Reset_Step. Otherwise it is done here: 2
    // commands for reset and booster, 1 for the reset alone.
    if (!waitDelay) Zelkor_Wait_Commands(booster ? 2 : 1);
}

SONDRIX_API void Device_set_ABMN(bool on, int32_t A, int32_t B, int32_t M, int32_t N) {
    Zelkor_Set_MN(on, M, N);
    Zelkor_Set_AB(on, A, B);
    Zelkor_Wait_Commands(4);
}

SONDRIX_API void Device_set_Booster(bool on) {
    Zelkor_Booster(on, false);
    Zelkor_Wait_Commands(1);
}

SONDRIX_API void Device_set_MN(bool on, int32_t M, int32_t N) {
    Zelkor_Set_MN(on, M, N);
    Zelkor_Wait_Commands(2);
}

SONDRIX_API void Device_set_AB(bool on, int32_t A, int32_t B) {
    Zelkor_Set_AB(on, A, B);
    Zelkor_Wait_Commands(2);
}

SONDRIX_API void Device_set_electrode(int32_t address, char electrode, bool on) {
    // Unlike the pair exports, this one adds no Zelkor_Wait_Commands of its own.
    Zelkor_Set_Electrode(address, electrode, on);
}

SONDRIX_API void Device_addresses_min_max_aus_DLL(int32_t* min, int32_t* max) {
    if (min) *min = 0;
    if (max) *max = Zelkor_Max_Address;
}

SONDRIX_API void Device_Zelkor_12byte_set_addresses_and_tellCVA(bool twoByte, bool tell, int32_t* minAddr,
                                                                int32_t* maxAddr) {
    // Zelkor_Set_12byte fills references, while the caller may pass null for either limit. The
    // locals let the setting take effect in any case.
    int32_t mn, mx;
    Zelkor_Set_12byte(twoByte, tell, mn, mx);
    if (minAddr) *minAddr = mn;
    if (maxAddr) *maxAddr = mx;
}
