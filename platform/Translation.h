#pragma once

#include <QString>

// Message catalogues of the text domain "VeltisFM" (GNU gettext).
namespace Translation {

// Binds the text domain to the first catalogue folder that exists: "locale" beside the
// program file, then "../share/locale". Call once at start-up, after the application exists.
void SetUpTextDomain();

// Binds the text domain to an explicit catalogue folder (used by tests).
void BindTextDomain(const QString &catalogueFolder);

// The translation of a UTF-8 message id, or the id itself when no catalogue has one.
QString Translate(const char *messageId);

} // namespace Translation

// The translation function that every user-visible text passes through.
inline QString _(const char *messageId)
{
    return Translation::Translate(messageId);
}

// Marks a text for the translation template where it is kept in a table and translated later
// with _(); returns the text unchanged.
constexpr const char *N_(const char *messageId)
{
    return messageId;
}
