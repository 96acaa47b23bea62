// The settings store against mutated good stores: a store the real session
// wrote (the language, a joystick entry, every session key), spoilt by bytes
// (bit flips, cuts, NUL, UTF-16, long lines) and by lines (keys doubled or
// garbled, huge values, @Variant junk, lists where numbers go, stray
// sections). Each case runs the program's own start-up and exit: the store
// looked at, restored, every joystick entry loaded, the session saved. It
// must end within its bound and be restored or told with a message (and then
// kept aside as .bad); the store written at exit reads again without a word.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include "app/controls/stick_settings.h"
#include "app/files/model_menu.h"
#include "app/session/main_window.h"
#include "app/session/session_store.h"
#include "app/views/flight_plots.h"
#include "app/views/stability_window.h"
#include "app/window/language.h"
#include "tests/app/store_bytes.h"
#include "tests/robustness/reader_fuzz.h"
#include "timer/hr_timer.h"

// Qt 6.4 reserves a list's declared length when it decodes an @Variant (up
// to 96 GB here) and copes when that fails: ASan's allocator must let it
// fail rather than end the program. Read only in the sanitizer builds.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}

namespace airlark::testing {
namespace {

#ifdef AIRLARK_ROBUST_SANITIZED
constexpr int kCases = 150;
#else
constexpr int kCases = 600;
#endif

// One window for every case, as the program started over and over: a
// session and a store of its own per case.
class SettingsFuzz : public ::testing::Test {
protected:
    SettingsFuzz()
    {
        window_.form().HRTimer()->SetEnabled(false);
        models_->report = [this](const QString& m) { reports_ << m; };
        models_->ask = [](const QString&) { return ModelMenu::Choice::Discard; };
    }

    // Start-up as main() does it, then the exit's save. Returns what the user is told.
    QString StartAndExit(const QString& file, QString& saveFault)
    {
        QString told = SetAsideUnreadableStore(file);
        auto store = std::make_unique<QSettings>(file, QSettings::IniFormat);
        QSettings& st = *store;
        StoredLanguage(st);
        auto* session = new Session(window_, *models_, std::move(store));
        session->report = [this](const QString& m) { reports_ << m; };
        if (const QString restored = session->Restore(); !restored.isEmpty()) told += restored;
        // Each joystick entry as its device, plugged in, reads it.
        st.beginGroup(QStringLiteral("joystick"));
        const QStringList guids = st.childGroups();
        st.endGroup();
        for (const QString& guid : guids) {
            QString problem;
            if (!StickSettings(st).Load(guid.toStdString(), problem)) told += problem;
        }
        saveFault = session->Save();
        delete session;
        return told;
    }

    // The store as the session writes it: the language, a joystick, a model
    // file opened and edited, a pinned model, tool windows placed.
    QByteArray GoodStore()
    {
        const QString file = dir_.filePath(QStringLiteral("good.conf"));
        {
            QSettings store(file, QSettings::IniFormat);
            StoreLanguage(store, Language::English);
            input::StickMapping m;
            m.startPauseButton = 2;
            QString problem;
            EXPECT_TRUE(StickSettings(store).Save("03000000de2800000112000001000000", "Pad", m, problem));
        }
        models_->OpenBuiltIn(1);
        models_->Pin();
        EXPECT_TRUE(models_->SaveAs(dir_.filePath(QStringLiteral("m.json"))));
        window_.form().cockpit().MoveBar(Bar::SlowDown, 700);
        window_.form().cockpit().MoveBar(Bar::WingX, 20);
        window_.stability().show();
        window_.plots().show();
        window_.plots().hide();
        QString fault;
        EXPECT_EQ(StartAndExit(file, fault).toStdString(), "");
        EXPECT_EQ(fault.toStdString(), "");
        return Slurp(file);
    }

    MainWindow window_{','};
    ModelMenu* models_ = &window_.models();
    QStringList reports_;
    // In memory where the system offers it: every case writes and syncs two stores.
    QTemporaryDir dir_{QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                           ? QStringLiteral("/dev/shm/airlark-XXXXXX")
                           : QDir::tempPath() + QStringLiteral("/airlark-XXXXXX")};
    fuzz::Watchdog watchdog_;
};

// Values the store's own format can hold: QSettings' typed forms, good and not.
QByteArray Junk(fuzz::Mutator& m)
{
    static const char* const kValues[] = {
        "1, 2, 3",
        "@Variant(zzz)",
        "@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\vQStringList\\0\\0\\0\\x2)",
        "@Variant(\\0\\0\\0\\v\\xff\\xff\\xff\\xff)",
        "@Variant(\\0\\0\\0\\f\\0\\0\\0\\x7f\\xff\\xff\\xff)",
        "@Variant(\\0\\0\\0\\x1c\\0\\0\\0\\x80\\0\\0\\0)",
        "@ByteArray(",
        "@ByteArray(\\0)",
        "@Invalid()",
        "@Rect(1 2 3)",
        "@Size(-1 -1)",
        "@Point(",
        "@DateTime(\\0)",
        "\"unterminated",
        "\\",
        "\\x",
        "%U0000",
        "true",
        "false",
        "",
        "-2147483649",
        "99999999999999999999",
        "1e9",
        "static",
        "following",
        "en",
        "ru",
        "klingon",
        "@",
        "a\\nb",
        "\\0",
        "\xff\xfe",
        "\xe2\x80\xae",
    };
    if (m.Below(8) == 0) return QByteArray(int(m.Below(2) ? 100'000 : 1'100'000), char('0' + m.Below(10)));
    return QByteArray(kValues[m.Below(std::size(kValues))]);
}

// Line edits of an INI store; the byte edits are the kit's.
QByteArray Spoil(QByteArray s, fuzz::Mutator& m)
{
    static const char* const kKeyJunk[] = {"%01", "%U0000", "\\",   "/", "\xc3\xa9", " ",
                                           "[",   "%",      "\x01", "=", ";",        "#"};
    static const char* const kSections[] = {"[session",      "[]",         "[%U0000]",
                                            "[General]",     "[joystick]", "[session\\place]",
                                            "[joystick\\x]", "[Session]",  "[language]"};
    const int edits = 1 + int(m.Below(3));
    for (int e = 0; e < edits; ++e) {
        QList<QByteArray> lines = s.split('\n');
        const qsizetype at = qsizetype(m.Below(std::uint64_t(lines.size())));
        QByteArray& line = lines[at];
        const qsizetype eq = line.indexOf('=');
        switch (m.Below(8)) {
        case 0:  // a key twice, the second maybe another value
            lines.insert(at + 1, eq < 0 ? line : line.left(eq + 1) + Junk(m));
            break;
        case 1:  // a garbled key
            line.insert(qsizetype(m.Below(std::uint64_t(eq < 0 ? line.size() + 1 : eq + 1))),
                        kKeyJunk[m.Below(std::size(kKeyJunk))]);
            break;
        case 2:  // a value of another kind
            if (eq >= 0) line = line.left(eq + 1) + Junk(m);
            break;
        case 3:  // a stray section
            lines.insert(at, kSections[m.Below(std::size(kSections))]);
            break;
        case 4:  // a line without its key, or without its value
            lines.insert(at, m.Below(2) ? QByteArray("=1") : QByteArray("zoom"));
            break;
        case 5:  // a line lost
            lines.removeAt(at);
            break;
        case 6: {  // a line moved, maybe into another section
            const QByteArray moved = lines.takeAt(at);
            lines.insert(qsizetype(m.Below(std::uint64_t(lines.size() + 1))), moved);
            break;
        }
        default: {  // bytes
            const std::string bytes = m.Mutate(lines.join('\n').toStdString());
            s = QByteArray(bytes.data(), qsizetype(bytes.size()));
            continue;
        }
        }
        s = lines.join('\n');
    }
    return s;
}

TEST_F(SettingsFuzz, EveryStoreIsRestoredOrToldAndWrittenBackClean)
{
    const QByteArray good = GoodStore();
    ASSERT_TRUE(good.contains("joystick")) << good.toStdString();
    ASSERT_TRUE(good.contains("language=en")) << good.toStdString();
    const auto since = std::chrono::steady_clock::now();
    fuzz::Mutator mutate(2312);
    int cases = 0, told = 0;
    for (int i = 0; i < kCases * fuzz::Scale(); ++i, ++cases) {
        const QByteArray bytes = Spoil(good, mutate);
        const std::string label = "store " + std::to_string(i);
        watchdog_.Start(label);
        const QString file = dir_.filePath(QStringLiteral("s%1.conf").arg(i));
        const QString aside = file + QStringLiteral(".bad");
        Spill(file, bytes);
        QString saveFault;
        const QString said = StartAndExit(file, saveFault);
        ASSERT_EQ(saveFault.toStdString(), "") << label;
        if (said.isEmpty()) {
            ASSERT_FALSE(QFile::exists(aside)) << label;
        } else {
            ++told;
            // Kept aside whole before anything of it went.
            ASSERT_EQ(Slurp(aside), bytes) << label << ": " << said.toStdString();
        }
        // What was written at exit is the program's own: read again (from a
        // copy, not this process's cache) without a word.
        const QString again = dir_.filePath(QStringLiteral("again%1.conf").arg(i));
        ASSERT_TRUE(QFile::copy(file, again)) << label;
        const QString second = StartAndExit(again, saveFault);
        ASSERT_EQ(second.toStdString(), "") << label << "\nfirst said: " << said.toStdString() << "\nwritten:\n"
                                            << Slurp(file).toStdString();
        for (const QString& f : {file, aside, again, again + QStringLiteral(".bad")}) QFile::remove(f);
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - since);
    std::printf("settings stores: %d cases (%d told) in %lld ms\n", cases, told, static_cast<long long>(ms.count()));
    EXPECT_GT(told, 0);
    EXPECT_LT(told, cases);  // some spoilt stores still read whole
}

}  // namespace
}  // namespace airlark::testing
