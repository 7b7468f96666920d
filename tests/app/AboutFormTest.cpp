// Help → About: the About window with the program's name, version and licence, the SoundFont the output
// plays with its file's own credits, and the libraries; the splash stays a start-up picture.

#include "app/AboutForm.h"
#include "app/SplashForm.h"
#include "support/MainFormFixture.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// A SoundFont's start with the INFO list a credit is read from.
QByteArray CraftedSoundFont() {
    // Builds one RIFF sub-chunk: the four-byte id, a 32-bit little-endian size with only its two
    // low bytes filled, then the text with a terminating NUL. For example, "Crafted Grand" is 13
    // bytes, or 14 with its NUL, so its size is 14 and it needs no padding.
    const auto chunk = [](const char* id, const QByteArray& text) {
        QByteArray data = text + '\0';
        // RIFF data is word-aligned, so odd lengths get a pad byte. "Sampled in a small room." is
        // 24 bytes plus its NUL, which makes 25, padded to 26.
        if (data.size() % 2)
            data += '\0';
        // The size is taken after padding, so it counts the pad byte.
        const auto size = static_cast<std::uint32_t>(data.size());
        return QByteArray(id, 4) + QByteArray(1, char(size)) + QByteArray(1, char(size >> 8)) +
               QByteArray(2, '\0') + data;
    };
    // The LIST payload is the "INFO" form type followed by the four credit chunks the About window
    // reads.
    const QByteArray list = QByteArray("INFO") + chunk("INAM", "Crafted Grand") +
                            chunk("ICOP", "Copyright 2026 Crafted Sounds") + chunk("IENG", "E. Engineer") +
                            chunk("ICMT", "Sampled in a small room.");
    const auto size = static_cast<std::uint32_t>(list.size());
    // "sfbk" is the form type of the RIFF file, followed by the LIST chunk's header. As in the
    // chunk lambda, only two size bytes are written, which holds while the list stays under 65536
    // bytes.
    const QByteArray body = QByteArray("sfbkLIST") + QByteArray(1, char(size)) +
                            QByteArray(1, char(size >> 8)) + QByteArray(2, '\0') + list;
    // The RIFF size covers the whole body after the size field, including "sfbk".
    return QByteArray("RIFF") + QByteArray(1, char(body.size())) + QByteArray(1, char(body.size() >> 8)) +
           QByteArray(2, '\0') + body;
}

// Opens the real About window through the main form's Help action, with a modal runner that
// inspects the window instead of running a loop.
class AboutFormTest : public MainFormFixture {
protected:
    // What the About window showed, read while it was open.
    struct Seen {
        bool about = false;
        bool splash = false;
        QString title;
        QStringList texts;
        QString soundFont;
        QString libraries;
        // Starts true because each label's result is ANDed into it, so it ends false as soon as
        // one label cannot be selected.
        bool selectable = true;
        bool closeIsDefault = false;
    };

    // Opens Help → About; `then` runs with the window shown and must close it.
    Seen OpenAbout(const std::function<void(AboutForm&)>& then) {
        Seen seen;
        // The runner captures `seen` by reference. The checks below rely on it being called during
        // the trigger at the end of this method, before `seen` is returned.
        form->SetModalRunner([&](QDialog& dialog) {
            // A dialog that is not an AboutForm is only noted as a possible splash, and nothing
            // else is recorded for it.
            seen.splash = dialog.inherits("SplashForm");
            auto* about = qobject_cast<AboutForm*>(&dialog);
            if (!about)
                return;
            seen.about = true;
            // The window is shown so that its visibility and the top-level scan below reflect an
            // open window.
            about->show();
            seen.title = about->windowTitle();
            for (const QLabel* label : about->findChildren<QLabel*>()) {
                seen.texts << label->text();
                // Mouse and keyboard selection must both be allowed on each label.
                seen.selectable = seen.selectable &&
                                  (label->textInteractionFlags() & Qt::TextSelectableByMouse) &&
                                  (label->textInteractionFlags() & Qt::TextSelectableByKeyboard);
            }
            seen.soundFont = about->SoundFontLabel->text();
            seen.libraries = about->LibrariesLabel->text();
            seen.closeIsDefault = about->CloseButton->isDefault();
            // A visible SplashForm anywhere among the top-level windows also counts as a shown
            // splash.
            for (QWidget* w : QApplication::topLevelWidgets())
                seen.splash = seen.splash || (w->inherits("SplashForm") && w->isVisible());
            // `then` has to close the window, so the next test case starts without it.
            then(*about);
        });
        ui->cmdHelpAbout->trigger();
        return seen;
    }
};

TEST_F(AboutFormTest, ShowsNameVersionLicenceAndTheLibrariesTheOutputNames) {
    // Qt comes first in the expected text, with the runtime version from qVersion(), and the
    // output's own libraries follow on later lines.
    midi.libraries = {{QStringLiteral("SynthLib"), QStringLiteral("9.8.7"), QStringLiteral("MIT")}};
    const Seen seen = OpenAbout([](AboutForm& about) { about.CloseButton->click(); });
    ASSERT_TRUE(seen.about) << "Help → About opens the About window";
    EXPECT_FALSE(seen.splash) << "the splash is a start-up picture only";
    EXPECT_EQ(seen.title, "About Triadix");
    EXPECT_TRUE(seen.texts.contains("Triadix"));
    EXPECT_TRUE(seen.texts.contains("Version " TRIADIX_VERSION)) << seen.texts.join(u'|').toStdString();
    EXPECT_TRUE(seen.texts.contains("Copyright © 2026 The Triadix developers"));
    EXPECT_TRUE(seen.texts.contains("Licence: " TRIADIX_LICENSE));
    EXPECT_EQ(seen.libraries, QStringLiteral("Qt %1, licence LGPL-3.0\nSynthLib 9.8.7, licence MIT")
                                  .arg(QString::fromLatin1(qVersion())));
    EXPECT_TRUE(seen.selectable) << "every text can be selected and copied";
    EXPECT_TRUE(seen.closeIsDefault);
}

// The SoundFont's credits come from the file the output says it plays; none when it plays none.
TEST_F(AboutFormTest, ShowsTheSoundFontInUseWithTheCreditsOfItsFile) {
    const QString crafted = folder.filePath(QStringLiteral("Crafted.sf2"));
    {
        QFile file(crafted);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(CraftedSoundFont());
    }
    const QString plain = folder.filePath(QStringLiteral("notes.sf2"));
    {
        QFile file(plain);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // This file has no RIFF header, so no credits can be read and the window says so instead.
        file.write("not a SoundFont\n");
    }
    const struct {
        QString soundFont;
        QString shown;
    } cases[] = {
        {crafted, QStringLiteral("File: Crafted.sf2\nPath: %1\nName: Crafted Grand\n"
                                 "Copyright: Copyright 2026 Crafted Sounds\nEngineers: E. Engineer\n"
                                 "Comment: Sampled in a small room.")
                      .arg(crafted)},
        {plain, QStringLiteral("File: notes.sf2\nPath: %1\n"
                               "The file holds no SoundFont information that could be read.")
                    .arg(plain)},
        {QString(), QStringLiteral("No SoundFont loaded")},
        // The packaged SoundFont names nobody in its file; its package's credit stands in.
        {QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2"),
         QStringLiteral(
             "File: TimGM6mb.sf2\nPath: /usr/share/sounds/sf2/TimGM6mb.sf2\nName: TimGM6mb1.sf2\n"
             "Credit: Tim Brechbill (2004), David Bolton (2010); GPL-2.0 (as its Debian package states)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.soundFont.toStdString());
        // The packaged case depends on a system file, so it is skipped where that file is absent.
        if (c.soundFont.startsWith(QLatin1String("/usr/")) && !QFileInfo::exists(c.soundFont))
            continue; // the packaged SoundFont is not installed here

        // The SoundFont is set before each opening, so each case reads the path afresh.
        midi.soundFont = c.soundFont;
        const Seen seen = OpenAbout([](AboutForm& about) { about.CloseButton->click(); });
        ASSERT_TRUE(seen.about);
        EXPECT_EQ(seen.soundFont, c.shown);
    }
}

// An output that could not be opened plays no SoundFont, whatever it would have loaded.
class AboutWithoutOutputTest : public AboutFormTest {
protected:
    void BeforeStartup() override {
        AboutFormTest::BeforeStartup();
        midi.openResults = {1, 1};
        // A SoundFont path is set even though the output fails to open, to show that the path is
        // ignored when the output is not open.
        midi.soundFont = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
    }
};

TEST_F(AboutWithoutOutputTest, SaysNoSoundFontIsLoaded) {
    const Seen seen = OpenAbout([](AboutForm& about) { about.CloseButton->click(); });
    ASSERT_TRUE(seen.about);
    EXPECT_EQ(seen.soundFont, "No SoundFont loaded");
}

TEST_F(AboutFormTest, CloseEnterAndEscCloseTheWindow) {
    const struct {
        const char* how;
        std::function<void(AboutForm&)> close;
    } cases[] = {
        {"Close", [](AboutForm& about) { QTest::mouseClick(about.CloseButton, Qt::LeftButton); }},
        {"Esc", [](AboutForm& about) { QTest::keyClick(&about, Qt::Key_Escape); }},
        {"Enter", [](AboutForm&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        bool closed = false;
        const Seen seen = OpenAbout([&](AboutForm& about) {
            // The window is activated and events are processed so that focus settles before the
            // check.
            about.activateWindow();
            QCoreApplication::processEvents();
            // The Enter case presses Return on the focused widget, which this check requires to be
            // the Close button.
            ASSERT_EQ(QApplication::focusWidget(), about.CloseButton) << "the window opens on its button";
            c.close(about);
            // Whether the window closed is judged by its visibility. If it is still open, it is
            // rejected so that OpenAbout's rule that `then` closes the window still holds for the
            // next case.
            closed = !about.isVisible();
            if (!closed)
                about.reject();
        });
        ASSERT_TRUE(seen.about);
        EXPECT_TRUE(closed);
    }
}

} // namespace
