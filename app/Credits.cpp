#include "app/Credits.h"

#include "app/DialogRunner.h"
#include "platform/Translation.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const char *const CreditLines[] = {
    "Korvan Veltis uses third party software libraries. Credits are given below.",
    "____________________________________________________________________________",
    "",
    "Copyright 2014 The PDFium Authors",
    "Redistribution and use in source and binary forms, with or without modification, are "
    "permitted provided that the following conditions are met:",
    "* Redistributions of source code must retain the above copyright notice, this list of "
    "conditions and the following disclaimer.",
    "* Redistributions in binary form must reproduce the above copyright notice, this list of "
    "conditions and the following disclaimer in the documentation and/or other materials "
    "provided with the distribution.",
    "* Neither the name of Google Inc. nor the names of its contributors may be used to endorse "
    "or promote products derived from this software without specific prior written permission.",
    "",
    "THIS SOFTWARE IS PROVIDED BY THE COPYRIGHT HOLDERS AND CONTRIBUTORS \"AS IS\" AND ANY "
    "EXPRESS OR IMPLIED WARRANTIES, INCLUDING, BUT NOT LIMITED TO, THE IMPLIED WARRANTIES OF "
    "MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE ARE DISCLAIMED. IN NO EVENT SHALL THE "
    "COPYRIGHT OWNER OR CONTRIBUTORS BE LIABLE FOR ANY DIRECT, INDIRECT, INCIDENTAL, SPECIAL, "
    "EXEMPLARY, OR CONSEQUENTIAL DAMAGES (INCLUDING, BUT NOT LIMITED TO, PROCUREMENT OF "
    "SUBSTITUTE GOODS OR SERVICES; LOSS OF USE, DATA, OR PROFITS; OR BUSINESS INTERRUPTION) "
    "HOWEVER CAUSED AND ON ANY THEORY OF LIABILITY, WHETHER IN CONTRACT, STRICT LIABILITY, OR "
    "TORT (INCLUDING NEGLIGENCE OR OTHERWISE) ARISING IN ANY WAY OUT OF THE USE OF THIS "
    "SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGE.",
    "____________________________________________________________________________",
    "",
    // The pages are rendered through Qt PDF, the binding of PDFium that this program links.
    "Qt PDF - Copyright (C) The Qt Company Ltd. and other contributors, distributed under the "
    "GNU Lesser General Public License version 3.",
    "",
    "",
};
} // namespace

TFormCredits::TFormCredits(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FormCredits"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(640, 480);

    LabelTitle = new QLabel(QStringLiteral("Korvan Veltis - Credits"), this);
    LabelTitle->setAlignment(Qt::AlignCenter);
    QFont font = LabelTitle->font();
    font.setPointSize(24);
    LabelTitle->setFont(font);
    LabelTitle->setStyleSheet(QStringLiteral("color: #1060B0"));
    LabelTitle->setContentsMargins(16, 16, 16, 16);

    MemoCredits = new QPlainTextEdit(this);
    MemoCredits->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    LayoutControls = new QWidget(this);
    LayoutControls->setFixedHeight(64);
    auto *line = new QFrame(LayoutControls);
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: lightgray"));
    ButtonClose = new QPushButton(_("Close"), LayoutControls);
    connect(ButtonClose, &QPushButton::clicked, this, &TFormCredits::ButtonCloseClick);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(ButtonClose);
    buttonRow->addStretch();
    auto *controls = new QVBoxLayout(LayoutControls);
    controls->setContentsMargins(16, 0, 16, 0);
    controls->addWidget(line);
    controls->addLayout(buttonRow);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 0, 8, 0);
    layout->addWidget(LabelTitle);
    layout->addWidget(MemoCredits, 1);
    layout->addWidget(LayoutControls);

    setWindowTitle(_("Credits"));
    FillCredits();
}

void TFormCredits::Execute()
{
    RunDialogModal(*this);
}

void TFormCredits::FillCredits()
{
    MemoCredits->clear();
    QStringList lines;
    for (const char *line : CreditLines)
        lines.push_back(QString::fromUtf8(line));
    MemoCredits->setPlainText(lines.join(QLatin1Char('\n')));
}
