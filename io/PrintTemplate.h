#pragma once

#include <QString>

#include <functional>
#include <optional>

class IniFile;
class QDateTime;
class TFormPrintPreview;
class TFrameKuVectorBox;

// The print template "VeltisPrintTemplate.def" and the print command.
//
// The template is INI text that the user edits outside the program: [Printer] Name and
// Resolution, [Paper] Orientation, and objects Object001, Object002, ... of Type "text",
// "rectangle" or "image", placed by X, Y, Width, Height in percent of the paper. The print
// command works on a copy in the temporary folder: sections whose Name is "imageveltis" get the
// path of a screenshot of the drawing as FileName, those named "date" the current date and
// time as Value. The template itself is never written.
namespace PrintTemplate {

inline constexpr const char *TemplateFileName = "VeltisPrintTemplate.def";

// "Object" and the number as three digits: ObjectSection(7) is "Object007".
QString ObjectSection(int number);

// Decimal, or hexadecimal after "0x" or "$"; hexadecimal text is the bit pattern of a 32-bit
// number, so "0xFF000000" is a colour. std::nullopt for any other text.
std::optional<int> ParseInteger(const QString &text);
// A key that is missing or no such number gives the default.
int ReadInteger(const IniFile &ini, const QString &section, const QString &key, int defaultValue);
quint32 ReadColor(const IniFile &ini, const QString &section, const QString &key,
                  quint32 defaultValue);

// The template beside the program file, else in ../share/veltis/ beside it; the first place
// when neither holds one.
QString DefaultTemplateFileName();

// The date and time as the copy receives it: the user's short date, a blank, the long time.
QString DateTimeText(const QDateTime &moment);

// Writes into the copy, for Object000 to Object099: FileName = screenshot into sections named
// "imageveltis", Value = date text into sections named "date" (names without regard to case).
// False with errorText when the copy cannot be read or written.
bool FillCopy(const QString &copyFileName, const QString &screenshotFileName,
              const QString &dateText, QString *errorText);

// Saves the picture with every visible object and label over it, as displayed, at the
// displayed size (picture size times zoom). False with errorText when it cannot be saved.
bool SaveDrawingScreenshot(const TFrameKuVectorBox &frame, const QString &fileName,
                           QString *errorText);

// The print command: copies the template, saves the screenshot, fills the copy, and shows the
// preview on it. Failures are reported ("#787" no template, "#807"/"#811" print errors).
// showModal runs the preview; empty means exec().
void ExecutePrintCommand(const TFrameKuVectorBox &frame, TFormPrintPreview &preview,
                         const QString &templateFileName = DefaultTemplateFileName(),
                         const std::function<void(TFormPrintPreview &preview)> &showModal = {});

} // namespace PrintTemplate
