// Written by scripts/ring-trig; run it again rather than editing by hand.
#include "render/trig_tables.h"

namespace {

// cos and sin of k * 0.05235987755982988 for k = 0 .. kRingSteps - 1, four
// steps a line.
// clang-format off
constexpr RingTrig kRingTrig = {
    {
        0x1.0000000000000p+0,  0x1.ff4c5ed12e61dp-1,  0x1.fd31f94f867c6p-1,  0x1.f9b24942fe45cp-1,  // 0
        0x1.f4cfc327a0080p-1,  0x1.ee8dd4748bf15p-1,  0x1.e6f0e134454ffp-1,  0x1.ddfe40effb805p-1,  // 4
        0x1.d3bc3aeff7f95p-1,  0x1.c83201d3d2c6dp-1,  0x1.bb67ae8584cabp-1,  0x1.ad663a8ae2fdcp-1,  // 8
        0x1.9e3779b97f4a8p-1,  0x1.8de613515a328p-1,  0x1.7c7d7a833bec3p-1,  0x1.6a09e667f3bcdp-1,  // 12
        0x1.5698496e20bd8p-1,  0x1.4236484487abep-1,  0x1.2cf2304755a5ep-1,  0x1.16daed770771ep-1,  // 16
        0x1.0000000000001p-1,  0x1.d0e2e2b44de01p-2,  0x1.a07f921061ad4p-2,  0x1.6ef801fced33ep-2,  // 20
        0x1.3c6ef372fe950p-2,  0x1.0907dc1930694p-2,  0x1.a9cd9ac4258fap-3,  0x1.4060b67a85377p-3,  // 24
        0x1.ac2609b3c577bp-4,  0x1.acbc748efc921p-5,  0x1.1a62633145c07p-54, -0x1.acbc748efc8efp-5,  // 28
        -0x1.ac2609b3c5762p-4, -0x1.4060b67a85373p-3, -0x1.a9cd9ac4258eep-3, -0x1.0907dc193068ep-2,  // 32
        -0x1.3c6ef372fe94ep-2, -0x1.6ef801fced338p-2, -0x1.a07f921061acep-2, -0x1.d0e2e2b44ddffp-2,  // 36
        -0x1.ffffffffffffcp-2, -0x1.16daed770771ap-1, -0x1.2cf2304755a5dp-1, -0x1.4236484487abcp-1,  // 40
        -0x1.5698496e20bd5p-1, -0x1.6a09e667f3bccp-1, -0x1.7c7d7a833bec0p-1, -0x1.8de613515a326p-1,  // 44
        -0x1.9e3779b97f4a7p-1, -0x1.ad663a8ae2fdbp-1, -0x1.bb67ae8584ca9p-1, -0x1.c83201d3d2c6cp-1,  // 48
        -0x1.d3bc3aeff7f94p-1, -0x1.ddfe40effb804p-1, -0x1.e6f0e134454ffp-1, -0x1.ee8dd4748bf14p-1,  // 52
        -0x1.f4cfc327a007fp-1, -0x1.f9b24942fe45bp-1, -0x1.fd31f94f867c6p-1, -0x1.ff4c5ed12e61dp-1,  // 56
        -0x1.0000000000000p+0, -0x1.ff4c5ed12e61dp-1, -0x1.fd31f94f867c7p-1, -0x1.f9b24942fe45cp-1,  // 60
        -0x1.f4cfc327a0080p-1, -0x1.ee8dd4748bf16p-1, -0x1.e6f0e13445500p-1, -0x1.ddfe40effb806p-1,  // 64
        -0x1.d3bc3aeff7f97p-1, -0x1.c83201d3d2c6dp-1, -0x1.bb67ae8584cacp-1, -0x1.ad663a8ae2fdep-1,  // 68
        -0x1.9e3779b97f4a9p-1, -0x1.8de613515a329p-1, -0x1.7c7d7a833bec5p-1, -0x1.6a09e667f3bcep-1,  // 72
        -0x1.5698496e20bdap-1, -0x1.4236484487ac1p-1, -0x1.2cf2304755a5fp-1, -0x1.16daed7707723p-1,  // 76
        -0x1.0000000000004p-1, -0x1.d0e2e2b44de03p-2, -0x1.a07f921061addp-2, -0x1.6ef801fced344p-2,  // 80
        -0x1.3c6ef372fe952p-2, -0x1.0907dc193069ep-2, -0x1.a9cd9ac425906p-3, -0x1.4060b67a8537bp-3,  // 84
        -0x1.ac2609b3c57a3p-4, -0x1.acbc748efc952p-5, -0x1.a79394c9e8a0ap-53,0x1.acbc748efc89ep-5,  // 88
        0x1.ac2609b3c5749p-4,  0x1.4060b67a8536ep-3,  0x1.a9cd9ac4258dap-3,  0x1.0907dc1930688p-2,  // 92
        0x1.3c6ef372fe94cp-2,  0x1.6ef801fced32fp-2,  0x1.a07f921061ac9p-2,  0x1.d0e2e2b44ddfep-2,  // 96
        0x1.ffffffffffff4p-2,  0x1.16daed7707719p-1,  0x1.2cf2304755a5cp-1,  0x1.4236484487ab8p-1,  // 100
        0x1.5698496e20bd4p-1,  0x1.6a09e667f3bcbp-1,  0x1.7c7d7a833bebdp-1,  0x1.8de613515a325p-1,  // 104
        0x1.9e3779b97f4a7p-1,  0x1.ad663a8ae2fd8p-1,  0x1.bb67ae8584ca8p-1,  0x1.c83201d3d2c6cp-1,  // 108
        0x1.d3bc3aeff7f92p-1,  0x1.ddfe40effb803p-1,  0x1.e6f0e134454ffp-1,  0x1.ee8dd4748bf13p-1,  // 112
        0x1.f4cfc327a007fp-1,  0x1.f9b24942fe45bp-1,  0x1.fd31f94f867c6p-1,  0x1.ff4c5ed12e61dp-1,  // 116
    },
    {
        0x0.0p+0,              0x1.acbc748efc90dp-5,  0x1.ac2609b3c576bp-4,  0x1.4060b67a85375p-3,  // 0
        0x1.a9cd9ac4258f5p-3,  0x1.0907dc1930690p-2,  0x1.3c6ef372fe94fp-2,  0x1.6ef801fced33bp-2,  // 4
        0x1.a07f921061ad0p-2,  0x1.d0e2e2b44de00p-2,  0x1.fffffffffffffp-2,  0x1.16daed770771cp-1,  // 8
        0x1.2cf2304755a5ep-1,  0x1.4236484487abdp-1,  0x1.5698496e20bd7p-1,  0x1.6a09e667f3bccp-1,  // 12
        0x1.7c7d7a833bec1p-1,  0x1.8de613515a327p-1,  0x1.9e3779b97f4a8p-1,  0x1.ad663a8ae2fdbp-1,  // 16
        0x1.bb67ae8584caap-1,  0x1.c83201d3d2c6cp-1,  0x1.d3bc3aeff7f95p-1,  0x1.ddfe40effb805p-1,  // 20
        0x1.e6f0e134454ffp-1,  0x1.ee8dd4748bf14p-1,  0x1.f4cfc327a007fp-1,  0x1.f9b24942fe45cp-1,  // 24
        0x1.fd31f94f867c6p-1,  0x1.ff4c5ed12e61dp-1,  0x1.0000000000000p+0,  0x1.ff4c5ed12e61dp-1,  // 28
        0x1.fd31f94f867c7p-1,  0x1.f9b24942fe45cp-1,  0x1.f4cfc327a0080p-1,  0x1.ee8dd4748bf15p-1,  // 32
        0x1.e6f0e13445500p-1,  0x1.ddfe40effb806p-1,  0x1.d3bc3aeff7f96p-1,  0x1.c83201d3d2c6dp-1,  // 36
        0x1.bb67ae8584cabp-1,  0x1.ad663a8ae2fdep-1,  0x1.9e3779b97f4a8p-1,  0x1.8de613515a329p-1,  // 40
        0x1.7c7d7a833bec4p-1,  0x1.6a09e667f3bcdp-1,  0x1.5698496e20bd9p-1,  0x1.4236484487ac0p-1,  // 44
        0x1.2cf2304755a5fp-1,  0x1.16daed770771fp-1,  0x1.0000000000003p-1,  0x1.d0e2e2b44de02p-2,  // 48
        0x1.a07f921061ad5p-2,  0x1.6ef801fced343p-2,  0x1.3c6ef372fe951p-2,  0x1.0907dc1930695p-2,  // 52
        0x1.a9cd9ac425904p-3,  0x1.4060b67a85379p-3,  0x1.ac2609b3c577fp-4,  0x1.acbc748efc94ap-5,  // 56
        0x1.1a62633145c07p-53, -0x1.acbc748efc8e7p-5, -0x1.ac2609b3c574ep-4, -0x1.4060b67a85370p-3,  // 60
        -0x1.a9cd9ac4258ecp-3, -0x1.0907dc1930689p-2, -0x1.3c6ef372fe94dp-2, -0x1.6ef801fced337p-2,  // 64
        -0x1.a07f921061acap-2, -0x1.d0e2e2b44ddffp-2, -0x1.ffffffffffffbp-2, -0x1.16daed770771ap-1,  // 68
        -0x1.2cf2304755a5dp-1, -0x1.4236484487abbp-1, -0x1.5698496e20bd5p-1, -0x1.6a09e667f3bccp-1,  // 72
        -0x1.7c7d7a833bec0p-1, -0x1.8de613515a325p-1, -0x1.9e3779b97f4a7p-1, -0x1.ad663a8ae2fd8p-1,  // 76
        -0x1.bb67ae8584ca8p-1, -0x1.c83201d3d2c6cp-1, -0x1.d3bc3aeff7f92p-1, -0x1.ddfe40effb804p-1,  // 80
        -0x1.e6f0e134454ffp-1, -0x1.ee8dd4748bf13p-1, -0x1.f4cfc327a007fp-1, -0x1.f9b24942fe45bp-1,  // 84
        -0x1.fd31f94f867c6p-1, -0x1.ff4c5ed12e61dp-1, -0x1.0000000000000p+0, -0x1.ff4c5ed12e61ep-1,  // 88
        -0x1.fd31f94f867c7p-1, -0x1.f9b24942fe45cp-1, -0x1.f4cfc327a0081p-1, -0x1.ee8dd4748bf16p-1,  // 92
        -0x1.e6f0e13445500p-1, -0x1.ddfe40effb808p-1, -0x1.d3bc3aeff7f97p-1, -0x1.c83201d3d2c6ep-1,  // 96
        -0x1.bb67ae8584caep-1, -0x1.ad663a8ae2fdep-1, -0x1.9e3779b97f4a9p-1, -0x1.8de613515a32cp-1,  // 100
        -0x1.7c7d7a833bec5p-1, -0x1.6a09e667f3bcep-1, -0x1.5698496e20bddp-1, -0x1.4236484487ac1p-1,  // 104
        -0x1.2cf2304755a60p-1, -0x1.16daed7707723p-1, -0x1.0000000000004p-1, -0x1.d0e2e2b44de04p-2,  // 108
        -0x1.a07f921061adep-2, -0x1.6ef801fced345p-2, -0x1.3c6ef372fe953p-2, -0x1.0907dc193069fp-2,  // 112
        -0x1.a9cd9ac425909p-3, -0x1.4060b67a8537ep-3, -0x1.ac2609b3c57a8p-4, -0x1.acbc748efc95bp-5,  // 116
    },
};
// clang-format on

}  // namespace

// Hands out the single constant table by reference, so no call builds or copies anything and the
// reference stays valid for the whole run. Being constexpr at namespace scope, the table is
// constant-initialised, so it is ready before any dynamic initialiser runs. Index both arrays with
// 0 to kRingSteps - 1, as ring_point does, reading cos and sin at the same k.
const RingTrig &ring_trig()
{
    // The table sits in an unnamed namespace, so this function is the only way to reach it.
    return kRingTrig;
}
