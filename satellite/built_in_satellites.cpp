/*
 * Holds the one table that turns a menu letter into a satellite's name, file spellings and code.
 */
#include "satellite/built_in_satellites.h"

namespace satellite {

// EnterElementSet indexes this with choice - 1, so the rows must stay in letter order: c is choice
// 3, row 2, code 4.
const std::array<BuiltInSatellite, 13> kBuiltInSatellites = {{
    {'a', "OSCAR10", "OSCAR10.DAT", "OSCAR10.dat", 2},
    {'b', "OSCAR11", "OSCAR11.dat", "OSCAR11.dat", 3},
    {'c', "OSCAR12", "OSCAR12.dat", "OSCAR12.dat", 4},
    {'d', "OSCAR13", "Oscar13.dat", "OSCAR13.dat", 5},
    {'e', "RS10_11", "Rs10.dat", "RS10.dat", 6},
    {'f', "RS12_13", "RS12.dat", "RS12.dat", 7},
    {'g', "OSCAR14", "OSCAR14.dat", "OSCAR14.dat", 8},
    {'h', "OSCAR15", "OSCAR15.dat", "OSCAR15.dat", 9},
    {'i', "OSCAR16", "OSCAR16.dat", "OSCAR16.dat", 10},
    {'j', "OSCAR17", "OSCAR17.dat", "OSCAR17.dat", 11},
    {'k', "OSCAR18", "OSCAR18.dat", "OSCAR18.dat", 12},
    {'l', "OSCAR19", "OSCAR19.dat", "OSCAR19.dat", 13},
    {'m', "OSCAR20", "OSCAR20.dat", "OSCAR20.dat", 1},
}};

}  // namespace satellite
