#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// Small DXF texts for tests: group pairs of a code line and a value line.
namespace DxfFixture {

using TGroups = std::initializer_list<std::pair<int, std::string>>;

inline std::string Groups(TGroups groups)
{
    std::string text;
    for (const auto &[code, value] : groups)
        text += std::to_string(code) + "\n" + value + "\n";
    return text;
}

inline std::string Section(const std::string &name, const std::string &content)
{
    return Groups({{0, "SECTION"}, {2, name}}) + content + Groups({{0, "ENDSEC"}});
}

inline std::string Document(const std::string &header, const std::string &blocks,
                            const std::string &entities)
{
    std::string text;
    if (!header.empty())
        text += Section("HEADER", header);
    if (!blocks.empty())
        text += Section("BLOCKS", blocks);
    text += Section("ENTITIES", entities);
    return text + Groups({{0, "EOF"}});
}

inline std::string IntVariable(const std::string &name, int value)
{
    return Groups({{9, name}, {70, std::to_string(value)}});
}

inline std::string DoubleVariable(const std::string &name, const std::string &value)
{
    return Groups({{9, name}, {40, value}});
}

inline std::string Units(int insUnits)
{
    return IntVariable("$INSUNITS", insUnits);
}

inline std::string Line(const std::string &x1, const std::string &y1, const std::string &x2,
                        const std::string &y2, const std::string &layer = "0")
{
    return Groups(
        {{0, "LINE"}, {8, layer}, {10, x1}, {20, y1}, {30, "0"}, {11, x2}, {21, y2}, {31, "0"}});
}

inline std::string Circle(const std::string &cx, const std::string &cy, const std::string &r)
{
    return Groups({{0, "CIRCLE"}, {8, "0"}, {10, cx}, {20, cy}, {30, "0"}, {40, r}});
}

inline std::string Arc(const std::string &cx, const std::string &cy, const std::string &r,
                       const std::string &start, const std::string &end)
{
    return Groups(
        {{0, "ARC"}, {8, "0"}, {10, cx}, {20, cy}, {30, "0"}, {40, r}, {50, start}, {51, end}});
}

struct TVertex {
    std::string X, Y, Bulge = "0";
};

inline std::string LwPolyline(std::initializer_list<TVertex> vertices, bool closed)
{
    std::string text = Groups({{0, "LWPOLYLINE"},
                               {8, "0"},
                               {90, std::to_string(vertices.size())},
                               {70, closed ? "1" : "0"}});
    for (const TVertex &vertex : vertices)
        text += Groups({{10, vertex.X}, {20, vertex.Y}, {42, vertex.Bulge}});
    return text;
}

// The old form: a POLYLINE followed by its VERTEX entities and SEQEND.
inline std::string Polyline(std::initializer_list<TVertex> vertices, bool closed)
{
    std::string text = Groups({{0, "POLYLINE"}, {8, "0"}, {66, "1"}, {70, closed ? "1" : "0"}});
    for (const TVertex &vertex : vertices)
        text += Groups({{0, "VERTEX"},
                        {8, "0"},
                        {10, vertex.X},
                        {20, vertex.Y},
                        {30, "0"},
                        {42, vertex.Bulge}});
    return text + Groups({{0, "SEQEND"}, {8, "0"}});
}

inline std::string Block(const std::string &name, const std::string &entities)
{
    return Groups({{0, "BLOCK"},
                   {8, "0"},
                   {2, name},
                   {70, "0"},
                   {10, "0"},
                   {20, "0"},
                   {30, "0"},
                   {3, name}}) +
           entities + Groups({{0, "ENDBLK"}, {8, "0"}});
}

inline std::string Insert(const std::string &block, const std::string &x, const std::string &y,
                          const std::string &scaleX = "1", const std::string &scaleY = "1")
{
    return Groups({{0, "INSERT"},
                   {8, "0"},
                   {2, block},
                   {10, x},
                   {20, y},
                   {30, "0"},
                   {41, scaleX},
                   {42, scaleY}});
}

// The 24 bytes of a section start, an empty code line with the DXF reader's own name as its
// value, and the end of file.
inline const std::string readerNameAfterEmptyCode = "0\nSECTION\n\ndxflib\n0\nEOF\n";

// A file that a reader might trip on around one LINE from (0, 0) to (10, 0) in millimetres:
// comments, code lines that are empty or no number, the reader's name in other groups.
struct THostileDrawing {
    const char *Name;
    std::string Text;
};

inline std::ostream &operator<<(std::ostream &out, const THostileDrawing &drawing)
{
    return out << drawing.Name;
}

inline std::vector<THostileDrawing> HostileDrawings()
{
    const std::string line = Line("0", "0", "10", "0");
    const auto lineWith = [&](const std::string &groups) { return line + groups; };
    const auto withUnits = [](const std::string &entities) {
        return Document(Units(4), "", entities);
    };
    const std::string nameComment = Groups({{999, "dxflib"}});
    return {
        {"ReaderNameAsCommentBeforeTheFirstSection", nameComment + withUnits(line)},
        {"ReaderNameAsCommentInTheHeader", Document(nameComment + Units(4), "", line)},
        {"ReaderNameAsCommentInsideALine", withUnits(lineWith(nameComment))},
        {"ReaderNameAsCommentAtTheEnd", withUnits(line) + nameComment},
        {"ReaderNameAfterAnEmptyCodeLine", withUnits(lineWith("\ndxflib\n"))},
        {"ReaderNameAfterABlankCodeLine", withUnits(lineWith(" \t\ndxflib\n"))},
        {"ReaderNameAfterACodeThatIsNoNumber", withUnits(lineWith("comment\ndxflib\n"))},
        {"ReaderNameAfterAPaddedCommentCode", withUnits(lineWith(" 0999 \r\ndxflib\r\n"))},
        {"ReaderNameAfterACommentCodeWithText", withUnits(lineWith("999abc\ndxflib\n"))},
        {"ReaderNameAfterACodeBeyond32Bits", withUnits(lineWith("4294968295\ndxflib\n"))},
        {"ReaderNameWithAVersionOfTwoParts", withUnits(lineWith(Groups({{999, "dxflib 1.2"}})))},
        {"ReaderNameWithAFullVersion", withUnits(lineWith(Groups({{999, "dxflib 3.26.4.0"}})))},
        {"ReaderNameWithAHugeVersion",
         withUnits(lineWith(Groups({{999, "dxflib 99999999999.-9.9.9"}})))},
        {"EmptyComment", withUnits(lineWith(Groups({{999, ""}})))},
        {"ReaderNameAsLayer", withUnits(Line("0", "0", "10", "0", "dxflib"))},
        {"ReaderNameAsObject", withUnits(Groups({{0, "dxflib"}, {8, "dxflib"}}) + line)},
        {"ReaderNameAsVariable",
         Document(Groups({{9, "dxflib"}, {1, "dxflib"}, {9, "$dxflib"}, {1, "dxflib"}}) + Units(4),
                  "", line)},
        {"ReaderNameAsBlock",
         Document(Units(4), Block("dxflib", line), Insert("dxflib", "0", "0"))},
        {"ReaderNameAsExtendedData",
         withUnits(lineWith(Groups({{1001, "dxflib"}, {1000, "dxflib"}, {1002, "{"}})))},
    };
}

// Writes the text to a file of the folder and returns its name.
inline QString WriteFile(const QTemporaryDir &folder, const QString &name, const std::string &text)
{
    const QString fileName = folder.filePath(name);
    QFile file(fileName);
    if (file.open(QIODevice::WriteOnly))
        file.write(text.data(), static_cast<qint64>(text.size()));
    return fileName;
}

} // namespace DxfFixture

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
