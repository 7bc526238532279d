#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// One INI text file: sections of "key=value" lines. Section and key names compare without
// regard to case; sections and keys keep the order of the file, new ones go at the end. A
// missing key is told apart from one with an empty value. Every write reaches the file at
// once (the whole file is replaced atomically); a write that fails says so and names the file.
class IniFile {
public:
    // Reads the file when it exists; a missing file is an empty INI file.
    explicit IniFile(const QString &fileName);
    ~IniFile();
    IniFile(const IniFile &) = delete;
    IniFile &operator=(const IniFile &) = delete;

    const QString &FileName() const { return m_fileName; }
    // False when the file exists but could not be read; ErrorText() then says why.
    bool IsReadable() const { return m_readable; }
    const QString &ErrorText() const { return m_errorText; }

    bool SectionExists(const QString &section) const;
    bool KeyExists(const QString &section, const QString &key) const;
    QStringList Sections() const;
    QStringList Keys(const QString &section) const;

    // std::nullopt when the section or the key is missing.
    std::optional<QString> Value(const QString &section, const QString &key) const;
    QString ReadString(const QString &section, const QString &key,
                       const QString &defaultValue) const;
    // Decimal with an optional sign, or hexadecimal after "0x"/"0X", surrounding blanks
    // ignored; a missing key or a text that is no 32-bit integer gives the default.
    int ReadInteger(const QString &section, const QString &key, int defaultValue) const;
    // An integer other than 0 is true.
    bool ReadBool(const QString &section, const QString &key, bool defaultValue) const;

    // Each write stores the value and saves the file; false (with ErrorText) when the file
    // could not be written. The folder of the file must exist. Section and key names must not
    // be blank, and no text may hold a line break (nor "]" in a section, "=" in a key name).
    bool WriteString(const QString &section, const QString &key, const QString &value);
    bool WriteInteger(const QString &section, const QString &key, int value);

    static std::optional<int> ParseInteger(const QString &text);

private:
    bool Load();
    bool Save();

    struct Data;
    std::unique_ptr<Data> m_data;
    QString m_fileName;
    QString m_errorText;
    bool m_readable = true;
};
