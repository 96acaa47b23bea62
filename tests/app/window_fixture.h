// The real window, built with an explicit decimal separator so the tests do
// not depend on the machine's locale, and found by the design's names.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "app/session/main_window.h"
#include "app/window/form1.h"
#include "timer/hr_timer.h"

namespace airlark::testing {

class WindowTest : public ::testing::Test {
protected:
    // The clock's ticks would interleave with the steps of a test; tests that
    // need the real frame cycle switch it back on.
    void Open(char decimal = ',', bool ticking = false)
    {
        form_ = std::make_unique<TForm1>(decimal);
        form_->HRTimer()->SetEnabled(ticking);
        form_->show();
        root_ = form_.get();
    }

    // The program's window instead: the menu bar and the tools around the form.
    void OpenMainWindow(char decimal = ',')
    {
        main_ = std::make_unique<MainWindow>(decimal);
        main_->form().HRTimer()->SetEnabled(false);
        main_->show();
        root_ = main_.get();
    }

    void SetUp() override { Open(); }

    TForm1& form() { return main_ ? main_->form() : *form_; }
    Simulation& sim() { return form().sim(); }

    // Controls, actions and tools by name.
    template <typename T = QWidget>
    T* Find(const QString& name)
    {
        T* w = root_->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QScrollBar* Bar(int k) { return Find<QScrollBar>(QStringLiteral("ScrollBar%1").arg(k)); }
    QLineEdit* Edit(int k) { return Find<QLineEdit>(QStringLiteral("Edit%1").arg(k)); }
    QPushButton* Button(int k) { return Find<QPushButton>(QStringLiteral("Button%1").arg(k)); }
    QCheckBox* Check(int k) { return Find<QCheckBox>(QStringLiteral("CheckBox%1").arg(k)); }
    QRadioButton* Radio(int k) { return Find<QRadioButton>(QStringLiteral("RadioButton%1").arg(k)); }
    QLabel* Label(int k) { return Find<QLabel>(QStringLiteral("Label%1").arg(k)); }

    // Every caption inside its control and clear of its neighbours.
    void ExpectCaptionsFit();

    // Clicks as a user does: press and release over the control.
    static void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

    // Runs the real event loop (QTest::qWait would sleep in slices).
    static void Spin(std::chrono::milliseconds span)
    {
        QElapsedTimer t;
        t.start();
        QEventLoop loop;
        while (t.elapsed() < span.count()) loop.processEvents(QEventLoop::AllEvents, 5);
    }

    std::unique_ptr<TForm1> form_;
    std::unique_ptr<MainWindow> main_;
    QWidget* root_ = nullptr;
};

}  // namespace airlark::testing
