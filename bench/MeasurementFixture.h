#pragma once

// The measurement files of the loading and deleting benchmarks: a quarter each lines,
// rectangles, four-corner polygons and circles, spread over a 24-megapixel picture, every common
// pair present, calibrated 250 pixels for 10 mm. Also the fixture of the window's tests.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <string>

namespace MeasurementFixture {

inline std::string Point(int x, int y)
{
    return "{\"x\":\"" + std::to_string(x) + ".5\",\"y\":\"" + std::to_string(y) + ".25\"}";
}

inline std::string CommonPairs()
{
    return "\"LineThickness\":\"1.5\",\"StrokeColor\":\"4294901760\",\"FillColor\":\"0\","
           "\"UserText\":\"\",\"ShowAutoText\":\"-1\",\"FontSize\":\"12.0\","
           "\"FontName\":\"Sans\"}";
}

// A mix of the common object kinds, spread over a 24-megapixel picture.
inline std::string Element(int i)
{
    const int x = (i * 37) % 5800, y = (i * 53) % 3900;
    switch (i % 4) {
    case 0:
        return "{\"Type\":\"Line\",\"Points\":[" + Point(x, y) + "," + Point(x + 40, y + 30) +
               "]," + CommonPairs();
    case 1:
        return "{\"Type\":\"Rectangle\",\"RotationMarker\":[" + Point(x + 50, y) +
               "],\"Points\":[" + Point(x, y) + "," + Point(x + 50, y) + "," +
               Point(x + 50, y + 40) + "," + Point(x, y + 40) + "]," + CommonPairs();
    case 2:
        return "{\"Type\":\"Polygon\",\"RotationAngle\":\"0.0\",\"RotationMarker\":[" +
               Point(x + 25, y - 10) + "],\"Points\":[" + Point(x, y) + "," + Point(x + 50, y + 5) +
               "," + Point(x + 30, y + 45) + "," + Point(x + 5, y + 30) + "]," + CommonPairs();
    default:
        return "{\"Type\":\"Circle\",\"RotationMarker\":[" + Point(x + 20, y) + "],\"Points\":[" +
               Point(x, y) + "," + Point(x + 40, y) + "," + Point(x + 40, y + 40) + "," +
               Point(x, y + 40) + "]," + CommonPairs();
    }
}

// A measurement of count objects, the element numbers starting at firstElement; with a ruler of
// 250 pixels before them when asked for.
inline std::string FileText(int count, int firstElement = 0, bool withRuler = false)
{
    std::string text = "{\"Type\":\"KuVectorDraw\",\"Version\":\"100\",\"ContainsImageData\":\"0\","
                       "\"Unit\":\"mm\",\"ImageDistance\":\"250.0\",\"RealDistance\":\"10.0\","
                       "\"RulerVisible\":\"-1\",\"VectorObjects\":[";
    if (withRuler)
        text += "{\"Type\":\"Scale\",\"Points\":[" + Point(10, 3900) + "," + Point(260, 3900) +
                "]," + CommonPairs();
    for (int i = firstElement; i < firstElement + count; ++i) {
        if (i > firstElement || withRuler)
            text += ',';
        text += Element(i);
    }
    return text + "]}\r\n";
}

// The file of that many objects in the folder.
inline QString WriteFixture(const QTemporaryDir &folder, int count)
{
    const QString fileName = folder.filePath(QStringLiteral("bench_%1.zlt").arg(count));
    const QByteArray text = QByteArray::fromStdString(FileText(count));
    QFile file(fileName);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return fileName;
}

} // namespace MeasurementFixture
