#pragma once

// The main window as the program makes it, with the calibration dialog, scripted questions and
// scripted dialog runs, a fresh settings folder and the program settings of a fresh start.

#include "app/AutoForms.h"
#include "app/DialogRunner.h"
#include "app/Main.h"
#include "app/SyncTrackBarEdit.h"
#include "app/TextInput.h"
#include "document/FrameKuVectorBox.h"
#include "document/KuVectorDraw.h"
#include "document/Scale.h"
#include "foundation/Brevix.h"
#include "foundation/GlobalSettingsGuard.h"
#include "objects/KuVectorObject.h"
#include "platform/ScriptedModalInteraction.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

class MainWindowFixture : public ::testing::Test {
protected:
    // What a scripted dialog run does with the dialog; its result is the dialog's result.
    using TDialogAnswer = std::function<int(QDialog *dialog)>;

    MainWindowFixture()
    {
        QDir(GetAppDataFolder()).removeRecursively();
        m_previousRunner = InstallDialogRunner([this](QDialog &dialog) {
            DialogRuns.push_back(&dialog);
            if (DialogAnswers.empty())
                return int(QDialog::Rejected);
            TDialogAnswer answer = std::move(DialogAnswers.front());
            DialogAnswers.pop_front();
            return answer(&dialog);
        });
        FormScale = new TFormScale;
        FormTextInput = new TFormTextInput;
        form = std::make_unique<TFormMain>();
        draw = form->VectorDraw;
        frame = form->Frame();
    }

    ~MainWindowFixture() override
    {
        form.reset();
        delete FormScale;
        FormScale = nullptr;
        delete FormTextInput;
        FormTextInput = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        InstallDialogRunner(std::move(m_previousRunner));
    }

    // A picture of the given size becomes the background, as loading a picture does.
    void SetPicture(int width = 400, int height = 300)
    {
        QImage picture(width, height, QImage::Format_ARGB32);
        picture.fill(QColor(0x70, 0x90, 0xA8));
        ASSERT_TRUE(frame->SetBackgroundBitmap(picture));
        draw->BackgroundBitmap = &frame->BackgroundBitmap();
        form->EnableTools(true);
    }

    // Finishes an object made by a command: the document announces it.
    template <typename Object> Object *Insert(Object *object)
    {
        draw->DoObjectInserted(object);
        return object;
    }

    QTreeWidget &Tree() const { return *form->TreeViewMain; }
    // The value text of a row of a top-level item, by the row's caption; empty when missing.
    QString RowValue(int item, const QString &caption) const
    {
        const QTreeWidgetItem *top = Tree().topLevelItem(item);
        for (int r = 0; top != nullptr && r < top->childCount(); ++r)
            if (top->child(r)->text(0) == caption)
                return top->child(r)->text(1);
        return QString();
    }

    TGlobalSettingsGuard settingsGuard;
    ScriptedModalInteraction modal;
    std::deque<TDialogAnswer> DialogAnswers;
    std::vector<QDialog *> DialogRuns;
    std::unique_ptr<TFormMain> form;
    TKuVectorDraw *draw = nullptr;
    TFrameKuVectorBox *frame = nullptr;

private:
    TDialogRunner m_previousRunner;
};
