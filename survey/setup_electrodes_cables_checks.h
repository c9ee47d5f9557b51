// The cable table against the instrument: the address check (range, uniqueness, 1- or 2-byte
// addresses), the address length after a data file is read, and telling the instrument the address
// length after Set. The instrument options (Options_CVA) and the driver wrapper are reached through
// the hooks below.
#pragma once
#include <cstdint>
#include <string>

// The address flags of the instrument options Options_CVA.
struct eCable_Address_Mode_Type {
    bool twoByte = false;         // Orvane_ENum_address_2byte: the chains use 2-byte addresses
    bool twoByteAllowed = false;  // Device_allow_Zelkor2byte: the firmware allows them
    bool multiChannel = false;    // multi-channel switch boxes
};

// The instrument options and driver-wrapper routines the checks use: the driver wrapper and
// Options_CVA, unless a test stands in for the instrument. An entry set to nullptr means:
// - Zelkor_12byte_set_addresses_and_tellCVA (aDevice_Zelkor_12byte_set_addresses_and_tellCVA): the
//   address limits of a length (nullptr: 0..255 or 0..65535, what the driver gives, nothing sent);
// - Options_CVA_fromDLL, Options_CVA_toDLL (aDevice_Options_CVA_fromDLL / _toDLL on Options_CVA):
//   nullptr does no exchange;
// - Options_CVA_Address_Mode, Options_CVA_set_Address_Mode: read and write the three flags of
//   Options_CVA. Without a reader the flags count as all false: 1-byte addresses, 2-byte not allowed,
//   so addresses above 255 are refused rather than sent to an instrument that may not take them;
// - read_firmware_set_default_parameters (aDevice_read_firmware_set_default_parameters): true when an
//   instrument reported its firmware. nullptr: no instrument, nothing is told.
struct eCable_Device_Hooks {
    void (*Zelkor_12byte_set_addresses_and_tellCVA)(bool twoByte, bool tell, int32_t& min, int32_t& max) = nullptr;
    void (*Options_CVA_fromDLL)() = nullptr;
    void (*Options_CVA_toDLL)() = nullptr;
    eCable_Address_Mode_Type (*Options_CVA_Address_Mode)() = nullptr;
    void (*Options_CVA_set_Address_Mode)(const eCable_Address_Mode_Type& mode) = nullptr;
    bool (*read_firmware_set_default_parameters)() = nullptr;
};
extern eCable_Device_Hooks eCable_Device;

// Range, uniqueness and address length of the used cables. When the addresses need 2 bytes and the
// instrument allows them, the options switch to 2-byte addresses; the options go to the driver in any
// case, and eCable_AddressMin/Max end at the limits of the address length in force. On failure the
// texts say why: "Error in electrode addresses" and, each after a CR, the reasons.
bool eCable_check_addresses_OK(std::string& en, std::string& de);

// After the "Cable settings" section is read: addresses above 255 switch the options to 2-byte
// addresses and multi-channel boxes when 2-byte addresses are allowed; the limits follow the address
// length in force (the hook eCable_File_Read_Address_Mode_hook of the cable table).
void eCable_Address_Mode_after_File_Read();

// After Set, outside simulation and with 2-byte addresses allowed: when an instrument reports its
// firmware, the driver gets the address length in force and tells the instrument.
void eCable_Tell_Address_Length();
