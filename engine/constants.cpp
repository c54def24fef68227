/*
 * Holds the table behind the constants menu and the key command that puts a chosen item into the
 * entry line. Each item carries a function instead of a number, so its value is worked out when it
 * is chosen, then turned into display text. The stack and the armed layer are not touched.
 */
#include "constants.h"

#include <cmath>

#include "calc_engine.h"
#include "math_routines.h"
#include "number_text.h"

namespace zentavo {
namespace {

// 4 pi x 10^-7, evaluated in this order every time it is chosen.
double Permeability() {
    const int sixteen = 4 * 4;
    // Each step rounds to a double, so regrouping the factors could change the last bits of the
    // result.
    const double fourPi = sixteen * math::QuarterPi();
    const double scale = std::pow(10.0, -7);
    return fourPi * scale;
}

// The product is rounded once more after both factors are, so it may differ in the last bit from a
// single literal.
double Planck() {
    const double mantissa = 6.6260754;
    const double scale = 1E-34;
    return mantissa * scale;
}

}  // namespace

// An item's position is the index a Constant command carries, so reordering changes what existing
// indexes choose. Keep kConstantCount in step: too few items would leave null function pointers at
// the end.
const std::array<PhysicalConstant, kConstantCount>& PhysicalConstants() {
    static const std::array<PhysicalConstant, kConstantCount> constants{{
        {"Atomic mass unit (kg)", [] { return 1.66054021E-27; }},
        {"Avogadro's Number (1/g mol)", [] { return 6.022136736E+23; }},
        {"Bohr magnetron (J/T)", [] { return 9.274015431E-24; }},
        {"Bohr radius", [] { return 5.2917724924E-11; }},
        {"Boltzmann's constant (J/K)", [] { return 1.38065812E-23; }},
        {"Compton wavelength (m)", [] { return 2.4263105822E-12; }},
        {"Deuteron mass (kg)", [] { return 3.34358602E-27; }},
        {"Electron mass (kg)", [] { return 9.109389754E-31; }},
        {"Electron-volt (J)", [] { return 1.6021773349E-19; }},
        {"Elementary charge (C)", [] { return 1.6021773349E-19; }},
        {"Gas constant (J/K*mol)", [] { return 8.3145107; }},
        {"Gravitational constant (N*m\u00B2/kg\u00B2)", [] { return 6.6725985E-11; }},
        {"Hydrogen ground state (eV)", [] { return 13.6056984; }},
        {"Josephson frequency-voltage ratio (Hz/V)", [] { return 4.835976714E+14; }},
        {"Magnetic flux quantum (Wb)", [] { return 2.0678346161E-15; }},
        {"Neutron mass (kg)", [] { return 1.67492861E-27; }},
        {"Nuclear magneton (J/T)", [] { return 5.050786617E-27; }},
        {"Permeability of free space (N/A\u00B2)", Permeability},
        {"Permittivity of free space (C\u00B2/N*m\u00B2)", [] { return 8.854187817E-12; }},
        {"Planck's constant (J*s)", Planck},
        {"Proton mass (kg)", [] { return 1.6726231E-27; }},
        {"Quantized Hall resistance (ohm)", [] { return 25812.805612; }},
        {"Rydberg constant (1/m)", [] { return 10973731.53413; }},
        {"Speed of light in vacuum (m/s)", [] { return 299792458.0; }},
    }};
    return constants;
}

void CalcEngine::chooseConstant(int index) {
    // The sign is tested before the cast, which would turn a negative index into a huge one. An
    // index outside the menu changes nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= kConstantCount) {
        return;
    }
    setEntry(FormatValue(PhysicalConstants()[static_cast<std::size_t>(index)].value()));
}

}  // namespace zentavo
