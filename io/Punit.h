#pragma once

#include <QString>

#include <map>
#include <optional>

// A physical unit with its size in the base unit of its kind (metres for lengths).
struct TPhysicalUnit {
    enum TKind { Length = 1, Angle = 2 };

    int Kind = Length;
    QString Name;
    double Factor = 0;
    bool Fixed = true;

    // Stores the fields and registers the unit in PhysicalUnits() under its name. Copies are
    // plain values and register nothing.
    TPhysicalUnit(int kind, const QString &name, double factor, bool fixed);
    TPhysicalUnit(const TPhysicalUnit &) = default;
    TPhysicalUnit &operator=(const TPhysicalUnit &) = default;

    // Stores any factor, zero and negative ones included, unless the unit is fixed.
    bool SetFactor(double factor);

    // value in `from` converted to `to`, for a quantity of the given dimension (1 lengths,
    // 2 areas); nothing when the kinds differ or a factor is not positive.
    static std::optional<double> Convert(TPhysicalUnit from, TPhysicalUnit to, double value,
                                         int power);
};

// Every unit of the program by name (not owning).
std::map<QString, TPhysicalUnit *> &PhysicalUnits();

// The program's units. "Pixel" is the one unit whose factor changes: the size of one picture
// pixel in metres, set from the ruler calibration before a conversion.
struct TPhysicalUnitTable {
    TPhysicalUnit Pixel{TPhysicalUnit::Length, "Pixel", 0, false};
    TPhysicalUnit Nanometre{TPhysicalUnit::Length, "nm", 1e-9, true};
    TPhysicalUnit Micrometre{TPhysicalUnit::Length, QString::fromUtf8("\u00b5m"), 1e-6, true};
    TPhysicalUnit Millimetre{TPhysicalUnit::Length, "mm", 0.001, true};
    TPhysicalUnit Centimetre{TPhysicalUnit::Length, "cm", 0.01, true};
    TPhysicalUnit Metre{TPhysicalUnit::Length, "m", 1, true};
    TPhysicalUnit Kilometre{TPhysicalUnit::Length, "km", 1000, true};
    TPhysicalUnit Inch{TPhysicalUnit::Length, "in", 0.0254, true};
    TPhysicalUnit Foot{TPhysicalUnit::Length, "ft", 0.3048, true};
    TPhysicalUnit Mile{TPhysicalUnit::Length, "mi", 1609.344, true};
    TPhysicalUnit Microinch{TPhysicalUnit::Length, QString::fromUtf8("\u00b5in"), 2.54e-8, true};
    TPhysicalUnit Mil{TPhysicalUnit::Length, "mil", 2.54e-5, true};
    TPhysicalUnit Yard{TPhysicalUnit::Length, "yd", 0.9144, true};
    TPhysicalUnit Angstrom{TPhysicalUnit::Length, "A", 1e-10, true};
    TPhysicalUnit Decimetre{TPhysicalUnit::Length, "dm", 0.1, true};
    TPhysicalUnit Decametre{TPhysicalUnit::Length, "dam", 10, true};
    TPhysicalUnit Hectometre{TPhysicalUnit::Length, "hm", 100, true};
    TPhysicalUnit Gigametre{TPhysicalUnit::Length, "Gm", 1e9, true};
    TPhysicalUnit AstronomicalUnit{TPhysicalUnit::Length, "AU", 1.495978707e11, true};
    TPhysicalUnit LightYear{TPhysicalUnit::Length, "LY", 9.4607304725808e15, true};
    TPhysicalUnit Parsec{TPhysicalUnit::Length, "ps", 3.08567758146719e16, true};
    TPhysicalUnit NauticalMile{TPhysicalUnit::Length, "nmi", 1852, true};
    TPhysicalUnit Degree{TPhysicalUnit::Angle, QString::fromUtf8("\u00b0"), 1, true};
};

// The one table, built on first use and kept until the program ends.
TPhysicalUnitTable &PhysicalUnitTable();
