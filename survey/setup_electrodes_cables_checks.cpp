#include "survey/setup_electrodes_cables_checks.h"

#include <algorithm>

#include "core/constvar.h"
#include "measure/adevice_link.h"
#include "measure/setup_options_cva.h"
#include "model/setup_electrodes_cables.h"

namespace {

void Wrapper_Options_CVA_fromDLL() {
    Options_CVA_Type& o = Options_CVA;
    aDevice_Options_CVA_fromDLL(o.Orvane_HardwareVersion, o.Orvane_Firmware, o.COM_port, o.COM_baud, o.COM_baud_text,
                                o.Orvane_ENum_address_2byte, o.Device_allow_Zelkor2byte, o.multi_channel);
}

void Wrapper_Options_CVA_toDLL() {
    const Options_CVA_Type& o = Options_CVA;
    aDevice_Options_CVA_toDLL(o.Orvane_HardwareVersion, o.COM_port, o.COM_baud, o.COM_baud_text,
                              o.Orvane_ENum_address_2byte, o.Device_allow_Zelkor2byte, o.multi_channel);
}

eCable_Address_Mode_Type Options_CVA_Mode() {
    return {Options_CVA.Orvane_ENum_address_2byte, Options_CVA.Device_allow_Zelkor2byte, Options_CVA.multi_channel};
}

void Options_CVA_set_Mode(const eCable_Address_Mode_Type& m) {
    Options_CVA.Orvane_ENum_address_2byte = m.twoByte;
    Options_CVA.Device_allow_Zelkor2byte = m.twoByteAllowed;
    Options_CVA.multi_channel = m.multiChannel;
}

bool Wrapper_read_firmware() {
    bool newFirmware = false;
    aDevice_read_firmware_set_default_parameters(newFirmware);
    return newFirmware;
}

}  // namespace

eCable_Device_Hooks eCable_Device{aDevice_Zelkor_12byte_set_addresses_and_tellCVA, Wrapper_Options_CVA_fromDLL,
                                  Wrapper_Options_CVA_toDLL,                        Options_CVA_Mode,
                                  Options_CVA_set_Mode,                             Wrapper_read_firmware};

namespace {

void Address_Limits(bool twoByte, bool tell, int32_t& min, int32_t& max) {
    if (eCable_Device.Zelkor_12byte_set_addresses_and_tellCVA) {
        eCable_Device.Zelkor_12byte_set_addresses_and_tellCVA(twoByte, tell, min, max);
    } else {
        min = 0;
        max = twoByte ? 65535 : 255;
    }
}

eCable_Address_Mode_Type Address_Mode() {
    return eCable_Device.Options_CVA_Address_Mode ? eCable_Device.Options_CVA_Address_Mode()
                                                  : eCable_Address_Mode_Type{};
}

void Set_Address_Mode(const eCable_Address_Mode_Type& mode) {
    if (eCable_Device.Options_CVA_set_Address_Mode) eCable_Device.Options_CVA_set_Address_Mode(mode);
}

void Options_to_Driver() {
    if (eCable_Device.Options_CVA_toDLL) eCable_Device.Options_CVA_toDLL();
}

bool Within(int32_t lo, int32_t hi, int32_t min, int32_t max) {
    return lo >= min && lo <= max && hi >= min && hi <= max;
}

// No address lies on two used cables.
bool Addresses_Unique() {
    const int32_t n = std::clamp<int32_t>(eCable_numMax, 0, int32_t(eCable_Array::high));
    for (int32_t i = 1; i <= n; ++i) {
        if (!eCable[i].used) continue;
        const int32_t lo_i = std::min(eCable[i].eNum_1st, eCable[i].eNum_last);
        const int32_t hi_i = std::max(eCable[i].eNum_1st, eCable[i].eNum_last);
        for (int32_t j = i + 1; j <= n; ++j) {
            if (!eCable[j].used) continue;
            const int32_t lo_j = std::min(eCable[j].eNum_1st, eCable[j].eNum_last);
            const int32_t hi_j = std::max(eCable[j].eNum_1st, eCable[j].eNum_last);
            if (lo_i <= hi_j && lo_j <= hi_i) return false;
        }
    }
    return true;
}

}  // namespace

bool eCable_check_addresses_OK(std::string& en, std::string& de) {
    int32_t min1 = 0, max1 = 255, min2 = 0, max2 = 65535;
    Address_Limits(false, false, min1, max1);
    Address_Limits(true, false, min2, max2);
    if (eCable_Device.Options_CVA_fromDLL) eCable_Device.Options_CVA_fromDLL();
    eCable_Address_Mode_Type mode = Address_Mode();

    int32_t lo = 0, hi = 0;
    eCable_set_min_max_addresses(true, lo, hi);
    const bool fits1 = Within(lo, hi, min1, max1);
    const bool fits2 = Within(lo, hi, min2, max2);
    if (fits2 && !fits1 && mode.twoByteAllowed && !mode.twoByte) {
        mode.twoByte = true;
        Set_Address_Mode(mode);
    }
    Options_to_Driver();

    const bool range_ok = mode.twoByte ? fits2 : fits1;
    const bool unique = Addresses_Unique();
    const bool needs_two_bytes = fits2 && !fits1 && !mode.twoByteAllowed;
    const bool ok = range_ok && unique;
    en.clear();
    de.clear();
    if (!ok) {
        en = "Error in electrode addresses";
        de = "Fehler bei den Elektrodenadressen";
        // Addresses that only 2-byte chains reach are out of range for a reason of their own; the user
        // is told that reason, not both.
        if (!range_ok && !needs_two_bytes) {
            en += "\rout of range\rCheck cables/electrode chains";
            de += "\rBereich ungültig\rCheck Kabel/Elektrodenketten";
        }
        if (!unique) {
            en += "\rZelkor addresses not unique\rCheck cables/electrode chains";
            de += "\rZelkor Adressen nicht eindeutig\rCheck Kabel/Elektrodenketten";
        }
        if (needs_two_bytes) {
            en += "\rZelkor 2 byte addresses needed\rCheck measurement device - multi channel 2 byte";
            de += "\rZelkor 2 byte Adressen notwendig\rCheck Messgerät - Mehr Kanal 2 byte";
        }
    }
    Address_Limits(mode.twoByte, false, eCable_AddressMin, eCable_AddressMax);
    return ok;
}

void eCable_Address_Mode_after_File_Read() {
    int32_t min1 = 0, max1 = 255;
    Address_Limits(false, false, min1, max1);
    eCable_Address_Mode_Type mode = Address_Mode();
    if (eCable_addressMax_used > max1 && !mode.twoByte && mode.twoByteAllowed) {
        mode.twoByte = true;
        mode.multiChannel = true;
        Set_Address_Mode(mode);
        Options_to_Driver();
    }
    // The limits follow the address length in force, so the cable controls keep 2-byte addresses.
    Address_Limits(mode.twoByte, false, eCable_AddressMin, eCable_AddressMax);
}

void eCable_Tell_Address_Length() {
    if (ProgrammSimulation || !Address_Mode().twoByteAllowed) return;
    if (!eCable_Device.read_firmware_set_default_parameters || !eCable_Device.read_firmware_set_default_parameters())
        return;
    Address_Limits(Address_Mode().twoByte, true, eCable_AddressMin, eCable_AddressMax);
}
