// The remembered settings: a restart finds the window as it was left; a
// corrupt or foreign store is ignored with a message; --fresh leaves the
// store alone.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>

#include "command_line.h"
#include "flight_plots.h"
#include "hr_timer.h"
#include "main_window.h"
#include "model_file.h"
#include "model_menu.h"
#include "settings.h"
#include "stability_window.h"

namespace airlark::testing {
namespace {

// One run of the program: the window, its model menu, its session.
struct Program {
    explicit Program(const QString& store)
    {
        window.form().HRTimer()->SetEnabled(false);
        models->report = [this](const QString& m) { reports << m; };
        session = new Session(window, *models,
                              store.isEmpty() ? nullptr : std::make_unique<QSettings>(store, QSettings::IniFormat));
        ignored = session->Restore();
        window.show();
    }

    const ControlState& ui() { return window.form().cockpit().ui(); }

    MainWindow window{','};
    ModelMenu* models = new ModelMenu(window);
    Session* session = nullptr;
    QStringList reports;
    QString ignored;
};

class SettingsTest : public ::testing::Test {
protected:
    QString store() const { return dir_.filePath(QStringLiteral("Airlark.conf")); }

    // What a window at its design values shows.
    static ControlState Design()
    {
        Simulation sim;
        Cockpit cockpit(sim, ',');
        cockpit.FormCreate();
        return cockpit.ui();
    }

    static void ExpectDesign(Program& run)
    {
        EXPECT_EQ(run.ui().bar, Design().bar);
        EXPECT_EQ(run.ui().checked, Design().checked);
        EXPECT_EQ(run.ui().radio2Following, true);
        EXPECT_EQ(run.window.form().sim().run.Scale, 351.0f);
        EXPECT_EQ(run.window.windowTitle(), QStringLiteral("Airlark v1.6.3"));
        EXPECT_FALSE(run.models->pinned().has_value());
    }

    QTemporaryDir dir_;
};

TEST_F(SettingsTest, RestartFindsTheWindowAsItWasLeft)
{
    QString modelFile = dir_.filePath(QStringLiteral("my.json"));
    {
        Program first(store());
        EXPECT_EQ(first.ignored.toStdString(), "");
        ExpectDesign(first);
        first.models->OpenBuiltIn(1);
        first.models->Pin();
        first.window.form().cockpit().MoveBar(8, 20);
        ASSERT_TRUE(first.models->SaveAs(modelFile));
        first.window.form().cockpit().MoveBar(13, 1400);  // after the save: only the store has it
        Cockpit& c = first.window.form().cockpit();
        c.MoveBar(7, 500);
        c.ClickRadio(1);
        c.MoveBar(12, 400);
        c.SetCheck(1, true);
        c.SetCheck(2, false);
        c.SetCheck(3, true);
        first.window.form().SyncControls();
        first.window.move(40, 30);
        first.window.stability().show();
        first.window.close();  // writes the store
    }
    // A copy, so that the store is read from the file, not from this process's cache.
    const QString copy = dir_.filePath(QStringLiteral("copy.conf"));
    ASSERT_TRUE(QFile::copy(store(), copy));
    Program second(copy);
    EXPECT_EQ(second.ignored.toStdString(), "");
    EXPECT_TRUE(second.reports.isEmpty());
    EXPECT_EQ(second.window.windowTitle(), QStringLiteral("Тренер — Airlark v1.6.3"));
    EXPECT_EQ(second.models->path(), modelFile);
    EXPECT_EQ(second.models->recent(), QStringList{modelFile});
    EXPECT_EQ(second.models->Current().Bar(8), 20);
    EXPECT_EQ(second.models->Current().Bar(13), 1400);
    ASSERT_TRUE(second.models->pinned().has_value());
    EXPECT_EQ(second.models->pinned()->Bar(8), 50);

    EXPECT_TRUE(second.ui().radio1Static);
    EXPECT_FALSE(second.ui().zoomBarVisible);
    EXPECT_EQ(second.ui().bar[7], 500);
    EXPECT_EQ(second.window.form().sim().run.Scale, 60.0f);
    EXPECT_EQ(second.window.form().sim().run.Dt, float(1.0 / 400));
    EXPECT_EQ(second.ui().checked, (std::array<bool, 5>{false, true, false, true, false}));
    EXPECT_TRUE(second.window.form().findChild<QRadioButton*>(QStringLiteral("RadioButton1"))->isChecked());
    EXPECT_TRUE(second.window.form().findChild<QCheckBox*>(QStringLiteral("CheckBox3"))->isChecked());
    EXPECT_EQ(second.window.form().findChild<QScrollBar*>(QStringLiteral("ScrollBar13"))->value(), 1400);
    EXPECT_EQ(second.window.pos(), QPoint(40, 30));
    EXPECT_TRUE(second.window.stability().isVisible());
    EXPECT_FALSE(second.window.plots().isVisible());
}

TEST_F(SettingsTest, CorruptOrForeignStoreIsIgnoredWithAMessage)
{
    // A good store to spoil, key by key.
    {
        Program run(store());
        run.window.form().cockpit().MoveBar(12, 700);
        run.session->Save();
    }
    struct Case {
        const char* what;
        QString key;      // null: the whole file is replaced by `value`
        QVariant value;   // invalid: the key is removed
        const char* says;
    };
    const Case cases[] = {
        {"newer version", "session/version", 2, "session/version: «2»"},
        {"zoom out of range", "session/zoom", 9999, "session/zoom: «9999»; допустимо: целое от 50 до 700"},
        {"camera unknown", "session/camera", "sideways", "session/camera"},
        {"switch not a flag", "session/gravity", "maybe", "session/gravity"},
        {"missing key", "session/slowDown", QVariant(), "session/slowDown отсутствует"},
        {"model broken", "session/model", "{\"format\": \"airlark-model\"}", "session/model: ключ \"version\""},
        {"not an INI file", QString(), QByteArray("\xff\xfe[[[\n\x01=\n[session\n", 18), "файл не читается"},
    };
    const QByteArray good = [&] {
        QFile f(store());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            QFile f(store());
            f.open(QIODevice::WriteOnly | QIODevice::Truncate);
            f.write(c.key.isNull() ? c.value.toByteArray() : good);
        }
        if (!c.key.isNull()) {
            QSettings s(store(), QSettings::IniFormat);
            if (c.value.isValid()) s.setValue(c.key, c.value);
            else s.remove(c.key);
        }
        const QByteArray spoilt = [&] {
            QFile f(store());
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        Program run(store());
        EXPECT_TRUE(run.ignored.contains(QString::fromUtf8(c.says))) << run.ignored.toStdString();
        EXPECT_TRUE(run.ignored.contains(store())) << run.ignored.toStdString();
        ExpectDesign(run);
        EXPECT_EQ(run.ui().bar[12], 100);

        // The spoilt store is kept aside; closing writes a good one.
        QFile aside(store() + QStringLiteral(".bad"));
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), spoilt);
        run.window.close();
        EXPECT_EQ(Program(store()).ignored.toStdString(), "");
    }
}

TEST_F(SettingsTest, FreshStartNeitherReadsNorWrites)
{
    {
        Program run(store());
        run.models->OpenBuiltIn(3);
        run.window.close();
    }
    const QByteArray before = [&] {
        QFile f(store());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    {
        QSettings().remove(QStringLiteral("language"));  // the tests' own default store
        Program fresh{QString()};  // what --fresh builds: a session without a store
        ExpectDesign(fresh);
        fresh.models->OpenBuiltIn(1);
        fresh.window.findChild<QAction*>(QStringLiteral("actionLanguage_en"))->trigger();
        fresh.window.findChild<QAction*>(QStringLiteral("actionLanguage_ru"))->trigger();
        fresh.window.close();
        EXPECT_FALSE(QSettings().contains(QStringLiteral("language")));  // the choice was not stored
    }
    QFile f(store());
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), before);

    const CommandLine line = ParseCommandLine({"airlark", "--fresh", "trainer.json"});
    EXPECT_EQ(line.exitCode, -1);
    EXPECT_TRUE(line.fresh);
    EXPECT_EQ(line.modelFile, QStringLiteral("trainer.json"));
    EXPECT_FALSE(ParseCommandLine({"airlark"}).fresh);
    EXPECT_EQ(ParseCommandLine({"airlark", "a.json", "b.json"}).exitCode, 2);
}

}  // namespace
}  // namespace airlark::testing
