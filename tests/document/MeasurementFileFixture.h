#pragma once

// A document on a test surface with the calibration holder, scripted dialogs and a private
// folder, and small builders of measurement-file text.

#include "common/DrawingSurface.h"
#include "document/Scale.h"
#include "objects/KuVectorMarker.h"
#include "platform/Base64Text.h"
#include "platform/ScriptedModalInteraction.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// One element of "VectorObjects" with every common pair; extra pairs go in front of them.
inline std::string Element(const std::string &type, const std::string &points,
                           const std::string &extra = std::string())
{
    return "{\"Type\":\"" + type + "\"," + extra + "\"Points\":[" + points +
           "],\"LineThickness\":\"1.5\",\"StrokeColor\":\"4294901760\",\"FillColor\":\"$20FF0000\","
           "\"UserText\":\"note\",\"ShowAutoText\":\"0\",\"FontSize\":\"14.0\","
           "\"FontName\":\"Sans\"}";
}

inline std::string Point(double x, double y)
{
    return "{\"x\":\"" + std::to_string(x) + "\",\"y\":\"" + std::to_string(y) + "\"}";
}

inline std::string Corners()
{
    return Point(10, 10) + "," + Point(60, 10) + "," + Point(60, 40) + "," + Point(10, 40);
}

inline std::string RotationAt(double x, double y)
{
    return "\"RotationMarker\":[" + Point(x, y) + "],";
}

// The turn of a point list's paint box and its rotation handle, as the objects write them.
inline std::string TurnAndRotationAt(double x, double y)
{
    return "\"RotationAngle\":\"0.0\"," + RotationAt(x, y);
}

// A whole measurement file around the given elements.
inline std::string FileText(const std::string &elements,
                            const std::string &header = "\"Type\":\"KuVectorDraw\",\"Version\":"
                                                        "\"100\",\"ContainsImageData\":\"0\",")
{
    return "{" + header +
           "\"Unit\":\"mm\",\"ImageDistance\":\"250.0\",\"RealDistance\":\"10.0\","
           "\"RulerVisible\":\"-1\",\"VectorObjects\":[" +
           elements + "]}\r\n";
}

inline QByteArray PictureBase64()
{
    QImage picture(40, 30, QImage::Format_ARGB32);
    picture.fill(QColor(10, 200, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return Base64Text::EncodeLines(bytes);
}

// Every object class with all its pairs, and the picture inside.
inline std::string EveryClass()
{
    const std::string corners = Corners();
    const std::string triangle = Point(20, 20) + "," + Point(80, 30) + "," + Point(40, 70);
    std::vector<std::string> elements = {
        Element("Line", Point(1, 2) + "," + Point(30, 40), "\"Tag\":\"l\",\"DrawArrow\":true,"),
        Element("Scale", Point(0, 100) + "," + Point(250, 100)),
        Element("Rectangle", corners, RotationAt(60, 10)),
        Element("Ellipse", corners, RotationAt(60, 10)),
        Element("Circle", corners, RotationAt(35, 10)),
        Element("Text", corners, RotationAt(35, 10)),
        Element("Dxf", corners, RotationAt(35, 10) + "\"Path\":\"M0 0 L100 0 L100 50 Z\","),
        Element("Polygon", triangle, TurnAndRotationAt(50, 0)),
        Element("Polyline", triangle, TurnAndRotationAt(50, 0)),
        Element("Curve", triangle + "," + Point(10, 90), TurnAndRotationAt(50, 0)),
        Element("Closed Curve", triangle + "," + Point(10, 90), TurnAndRotationAt(50, 0)),
        Element("Magic Wand", triangle,
                TurnAndRotationAt(50, 0) + "\"StartingPoint\":[" + Point(40, 40) + "],"),
        Element("Angle", triangle, "\"RotationAngle\":\"0.0\","),
    };
    std::string joined;
    for (const std::string &e : elements)
        joined += (joined.empty() ? "" : ",") + e;
    return joined;
}

class MeasurementFileFixture : public ::testing::Test {
protected:
    MeasurementFileFixture() { FormScale = &form; }
    ~MeasurementFileFixture() override
    {
        FormScale = nullptr;
        DraggedMarker = nullptr;
    }

    QString Path(const QString &name = QStringLiteral("m.zlt")) const
    {
        return folder.filePath(name);
    }
    void WriteFile(const QByteArray &bytes, const QString &name = QStringLiteral("m.zlt"))
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray ReadFile(const QString &name = QStringLiteral("m.zlt")) const
    {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    bool Load(const std::string &text)
    {
        WriteFile(QByteArray::fromStdString(text));
        return draw.LoadFromFile(Path());
    }

    // The codes of the error boxes shown so far, in order.
    QStringList ReportedCodes() const
    {
        QStringList codes;
        static const QRegularExpression code(QStringLiteral("#[0-9]+"));
        for (const auto &call : modal.CallsOf(ScriptedModalInteraction::TCallKind::Message))
            codes << code.match(call.Text).captured(0);
        return codes;
    }
    QString LastReportText() const
    {
        const auto calls = modal.CallsOf(ScriptedModalInteraction::TCallKind::Message);
        return calls.empty() ? QString() : calls.back().Text;
    }

    ScriptedModalInteraction modal;
    TFormScale form;
    QTemporaryDir folder;
    DrawingSurface surface;
    TKuVectorDraw &draw = *surface.draw;
};
