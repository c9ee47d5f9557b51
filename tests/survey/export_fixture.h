// A small survey for the export tests: electrodes 11..20 on the +x line at 2 m (electrode 11 at 0 m, so
// the first electrode is not 1), an empty list that the tests fill point by point, a temporary folder,
// a fixed date shown in German short form (16.06.25), and a way to compare a written file byte for byte.
#pragma once
#include <gtest/gtest.h>

#include <QLocale>
#include <QTemporaryDir>
#include <initializer_list>
#include <string>

#include "core/constvar.h"
#include "core/tools_datetime.h"
#include "model/electrode_positions.h"
#include "model/mdata.h"
#include "model/mgrid.h"
#include "platform/clock.h"
#include "platform/text_codec.h"
#include "tests/model/test_generators_fixture.h"

class ExportFixture : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        clock.clock.Set_DateTime(DateTime_Encode(2025, 6, 16, 10, 30));
        Profile_Name = "Line 1";
        Electrode_num_start = 11;
        Electrode_start_m = 0;
        Electrode_m = 2.0f;
        Electrode_1st_m = 0;
        Profiling_Direction = 0;
        Profile_Line(11, 20);
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    std::string Path(const std::string& name) const { return dir.path().toStdString() + "/" + name; }

    static std::string Read(const std::string& path) {
        std::string bytes;
        return platform::Read_File_Bytes(path, bytes) ? bytes : std::string("<no file>");
    }

    // The bytes of a file holding these lines, each ended by CR LF.
    static std::string Lines(std::initializer_list<std::string> lines) {
        std::string s;
        for (const std::string& l : lines) s += l + "\r\n";
        return s;
    }

    // Point i of the list with its electrodes, nothing measured yet.
    static mData_type& Point(int32_t i, int32_t A, int32_t B, int32_t M, int32_t N, float p_m, float spread_m) {
        mData_type& d = mData_ary[i];
        d = mData_reset;
        d.A = A, d.B = B, d.M = M, d.N = N;
        d.p_m = p_m;
        d.Auslage_m = spread_m;
        if (i > mData_ary_max) mData_ary_max = i;
        return d;
    }

    // Measured values of a point; R is U / I.
    static void Measured(mData_type& d, float U_mV, float I_mA, float rho, float phi, float dU, float dU90) {
        d.measured_OK = true;
        d.U_mV = U_mV;
        d.I_mA = I_mA;
        d.R_Ohm = U_mV / I_mA;
        d.rho_ohmm = rho;
        d.phi_mrad = phi;
        d.dU_proz = dU;
        d.dU90_proz = dU90;
        d.f_Hz = 12.5f;
    }

    static void Z(int32_t n, double z) { Electrode_Positions[n].z_m = z; }

    QTemporaryDir dir;
    platform::ScopedVirtualClock clock;
};
