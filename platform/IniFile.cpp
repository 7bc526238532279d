#include "platform/IniFile.h"

#include "platform/TextFileDecoding.h"
#include "platform/TextFileSaving.h"

#include <QFile>
#include <QStringDecoder>

#include <SimpleIni.h>

#include <algorithm>
#include <limits>

struct IniFile::Data {
    // Repeated keys are kept so that reading takes the first, as Windows does; writing
    // replaces them all by one.
    CSimpleIniA Ini{true /* UTF-8 */, true /* repeated keys */, false /* no multi-line */};
};

namespace {

std::string Utf8(const QString &text)
{
    return text.toStdString();
}

// The text as SimpleIni holds it. A byte-order mark there is a character of a name or value
// (the file's own mark went when the file was decoded), so it is kept, not skipped.
QString FromUtf8(const char *text)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(text));
}

QStringList NamesInFileOrder(CSimpleIniA::TNamesDepend names)
{
    names.sort(CSimpleIniA::Entry::LoadOrder());
    QStringList result;
    for (const auto &entry : names)
        result << FromUtf8(entry.pItem);
    return result;
}

} // namespace

IniFile::IniFile(const QString &fileName) : m_data(std::make_unique<Data>()), m_fileName(fileName)
{
    m_data->Ini.SetSpaces(false);
    m_readable = Load();
}

IniFile::~IniFile() = default;

bool IniFile::Load()
{
    QFile file(m_fileName);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        m_errorText = QString("Cannot read %1: %2").arg(m_fileName, file.errorString());
        return false;
    }
    const std::string text = Utf8(TextFileDecoding::Decode(file.readAll()));
    if (m_data->Ini.LoadData(text) < 0) {
        m_errorText = QString("Cannot read %1").arg(m_fileName);
        return false;
    }
    return true;
}

bool IniFile::Save()
{
    std::string text;
    if (m_data->Ini.Save(text, false) < 0) {
        m_errorText = QString("Cannot write %1").arg(m_fileName);
        return false;
    }
    QString reason;
    if (!TextFileSaving::SaveBytes(m_fileName, QByteArray::fromStdString(text), &reason)) {
        m_errorText = QString("Cannot write %1").arg(reason);
        return false;
    }
    return true;
}

bool IniFile::SectionExists(const QString &section) const
{
    return m_data->Ini.SectionExists(Utf8(section).c_str());
}

bool IniFile::KeyExists(const QString &section, const QString &key) const
{
    return Value(section, key).has_value();
}

QStringList IniFile::Sections() const
{
    CSimpleIniA::TNamesDepend names;
    m_data->Ini.GetAllSections(names);
    return NamesInFileOrder(names);
}

QStringList IniFile::Keys(const QString &section) const
{
    CSimpleIniA::TNamesDepend names;
    m_data->Ini.GetAllKeys(Utf8(section).c_str(), names);
    return NamesInFileOrder(names);
}

std::optional<QString> IniFile::Value(const QString &section, const QString &key) const
{
    const char *value = m_data->Ini.GetValue(Utf8(section).c_str(), Utf8(key).c_str(), nullptr);
    if (!value)
        return std::nullopt;
    return FromUtf8(value);
}

QString IniFile::ReadString(const QString &section, const QString &key,
                            const QString &defaultValue) const
{
    return Value(section, key).value_or(defaultValue);
}

std::optional<int> IniFile::ParseInteger(const QString &text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    qlonglong value = 0;
    if (trimmed.startsWith("0x", Qt::CaseInsensitive)) {
        const QString digits = trimmed.mid(2);
        // Hexadecimal text is the bit pattern of a 32-bit number, as "0xFFFFFFFF" is -1.
        const qulonglong bits = digits.isEmpty() || digits.startsWith('+') || digits.startsWith('-')
                                    ? 0
                                    : digits.toULongLong(&ok, 16);
        if (!ok || bits > std::numeric_limits<quint32>::max())
            return std::nullopt;
        return static_cast<int>(static_cast<quint32>(bits));
    }
    value = trimmed.toLongLong(&ok, 10);
    if (!ok || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

int IniFile::ReadInteger(const QString &section, const QString &key, int defaultValue) const
{
    const auto text = Value(section, key);
    if (!text)
        return defaultValue;
    return ParseInteger(*text).value_or(defaultValue);
}

bool IniFile::ReadBool(const QString &section, const QString &key, bool defaultValue) const
{
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

namespace {

// A line break would end the line and start a key or section of its own; "]" ends a section
// name and "=" a key name.
bool FitsOnOneLine(const QString &text)
{
    return !text.contains('\n') && !text.contains('\r');
}

// Names compare as SimpleIni compares them: A-Z and a-z alike, every other character exactly.
bool SameName(const QString &left, const QString &right)
{
    const auto fold = [](QChar c) { return c >= 'A' && c <= 'Z' ? QChar(c.unicode() + 32) : c; };
    return left.size() == right.size() &&
           std::equal(left.begin(), left.end(), right.begin(),
                      [&](QChar a, QChar b) { return fold(a) == fold(b); });
}

QString SpellingIn(const QStringList &names, const QString &name)
{
    for (const QString &existing : names) {
        if (SameName(existing, name))
            return existing;
    }
    return name;
}

bool IsValidName(const QString &name, QChar terminator)
{
    return !name.trimmed().isEmpty() && FitsOnOneLine(name) && !name.contains(terminator);
}

} // namespace

bool IniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    if (!IsValidName(section, ']') || !IsValidName(key, '=') || !FitsOnOneLine(value)) {
        m_errorText = QString("Cannot write %1: a section, key or value holds a line break or a "
                              "name is not valid")
                          .arg(m_fileName);
        return false;
    }
    // An existing key keeps the spelling of its name in the file.
    const QString sectionName = SpellingIn(Sections(), section);
    const QString keyName = SpellingIn(Keys(sectionName), key);
    if (m_data->Ini.SetValue(Utf8(sectionName).c_str(), Utf8(keyName).c_str(), Utf8(value).c_str(),
                             nullptr, true /* replace repeated keys */) < 0) {
        m_errorText = QString("Cannot write %1").arg(m_fileName);
        return false;
    }
    return Save();
}

bool IniFile::WriteInteger(const QString &section, const QString &key, int value)
{
    return WriteString(section, key, QString::number(value));
}
