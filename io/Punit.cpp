#include "io/Punit.h"

#include <cmath>

TPhysicalUnit::TPhysicalUnit(int kind, const QString &name, double factor, bool fixed)
    : Kind(kind), Name(name), Factor(factor), Fixed(fixed)
{
    PhysicalUnits()[name] = this;
}

bool TPhysicalUnit::SetFactor(double factor)
{
    if (Fixed)
        return false;
    Factor = factor;
    return true;
}

std::optional<double> TPhysicalUnit::Convert(TPhysicalUnit from, TPhysicalUnit to, double value,
                                             int power)
{
    if (from.Kind != to.Kind)
        return std::nullopt;
    // Written as "not greater" so that a NaN factor fails as well.
    if (!(from.Factor > 0) || !(to.Factor > 0))
        return std::nullopt;
    return std::pow(from.Factor / to.Factor, static_cast<double>(power)) * value;
}

std::map<QString, TPhysicalUnit *> &PhysicalUnits()
{
    static std::map<QString, TPhysicalUnit *> registry;
    return registry;
}

TPhysicalUnitTable &PhysicalUnitTable()
{
    // The registry is made before the first unit registers, so it outlives the table.
    PhysicalUnits();
    static TPhysicalUnitTable table;
    return table;
}
