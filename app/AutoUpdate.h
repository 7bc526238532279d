#pragma once

#include "app/AutoUpdater.h"

#include <QDialog>
#include <QUrl>

#include <functional>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QWidget;

// "Check for Updates": the versions and news of the update check, the download of the setup
// program and the news page. The start-up runs CheckForUpdate once and shows the dialog when it
// returns true; the Help menu only shows the dialog as that check left it.
class TFormAutoUpdate : public QDialog {
    Q_OBJECT
public:
    // The maker's update server, supplied with the build.
    static const char *const BuiltInInfoAddress;
    static const char *const SetupAddress;
    static const char *const NewsPageAddress;

    explicit TFormAutoUpdate(QWidget *owner = nullptr);
    ~TFormAutoUpdate() override;

    // Shows the dialog modally.
    void Execute();
    // Reads the update information; true when a newer version is offered.
    bool CheckForUpdate();

    QWidget *LayoutTop = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *LabelTitle = nullptr;
    QLabel *LabelVersionDesc = nullptr;
    QLabel *LabelUrl = nullptr;
    QPushButton *ButtonGen = nullptr;
    QPlainTextEdit *MemoInfo = nullptr;
    QWidget *LayoutBottom = nullptr;
    QPushButton *ButtonUpdate = nullptr;
    QPushButton *ButtonMoreInfo = nullptr;
    QPushButton *ButtonClose = nullptr;
    QStatusBar *StatusBarUpdate = nullptr;
    QProgressBar *ProgressBarUpdate = nullptr;

    // Where CheckForUpdate reads the update information.
    QString InfoAddress;
    // The services the buttons use; tests replace them.
    std::function<int(const QString &file, const QStringList &arguments)> StartProgram;
    std::function<bool(const QUrl &)> OpenUrl;
    std::function<void()> RequestTerminate;

    TAutoUpdater *Updater() const { return m_updater.get(); }

    void UpdaterProgress();
    void ButtonUpdateClick();
    void ButtonMoreInfoClick();
    void ButtonCloseClick() { accept(); }
    void ButtonGenClick();
    void FormDestroy() { m_updater.reset(); }

private:
    void CreateTopBand();
    void CreateBottomBand();
    void AddMemoLine(const QString &line);
    bool ConfirmStart(const QString &fileName) const;

    std::unique_ptr<TAutoUpdater> m_updater;
};
