#pragma once

// The main window of MainWindowFixture with a folder of its own for the files a test writes and
// reads, and helpers for pictures on disk and for the error boxes shown.

#include "MainWindowFixture.h"

#include "app/AutoForms.h"
#include "app/CreateImage.h"
#include "io/ExportData.h"
#include "io/PdfImport.h"
#include "platform/Base64Text.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

class CommandsFixture : public MainWindowFixture {
protected:
    CommandsFixture()
    {
        FormExportData = new TFormExportData(form.get());
        FormCreateImage = new TFormCreateImage(form.get());
        FormPdfImport = new TFormPdfImport(form.get());
    }

    ~CommandsFixture() override
    {
        delete FormPdfImport;
        delete FormCreateImage;
        FormCreateImage = nullptr;
        delete FormExportData;
        FormExportData = nullptr;
    }

    QString PathOf(const QString &name) const { return folder.filePath(name); }

    // A picture file with a colour gradient, so that every pixel tells where it came from.
    QString WritePicture(const QString &name, int width = 64, int height = 48,
                         const char *format = nullptr)
    {
        QImage picture(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                picture.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, 0x80));
        const QString path = PathOf(name);
        EXPECT_TRUE(picture.save(path, format)) << path.toStdString();
        return path;
    }

    static QByteArray FileBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QByteArray Decoded(const QString &base64)
    {
        return Base64Text::Decode(base64).value_or(QByteArray());
    }

    // The error codes ("#700") of the error boxes shown so far, in order.
    QStringList ErrorCodes() const
    {
        QStringList codes;
        for (const auto &call : modal.CallsOf(ScriptedModalInteraction::TCallKind::Message)) {
            const qsizetype hash = call.Text.indexOf('#');
            const qsizetype colon = call.Text.indexOf(':', hash);
            codes << (hash >= 0 && colon > hash ? call.Text.mid(hash, colon - hash)
                                                : QStringLiteral("(no code)"));
        }
        return codes;
    }

    QStringList MessageTexts() const
    {
        QStringList texts;
        for (const auto &call : modal.CallsOf(ScriptedModalInteraction::TCallKind::Message))
            texts << call.Text;
        return texts;
    }

    // The window becomes the active one, as the clipboard commands require.
    void MakeActive()
    {
        form->show();
        form->TimerStart->stop();
        QApplication::setActiveWindow(form.get());
        QApplication::processEvents();
        ASSERT_TRUE(form->isActiveWindow());
    }

    QTemporaryDir folder;
};
