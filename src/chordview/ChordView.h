#pragma once
// The chord view: a tool window beside the main window that shows the chord last answered (or heard from an
// answer button, or the tonic at the start) on a grand staff and a keyboard, with its numeral and key, and
// plays it again. It never takes the keyboard focus by itself, so the main window's keys keep working while
// it is open; the student brings the keyboard here (Ctrl+Shift+K) and back (the same, or Esc). Ctrl+1, Ctrl+2
// and Ctrl+3 play it as an arpeggio, the bass and the soprano from either window. For a screen reader the
// staff reads the whole chord and the numeral its name.

#include "chordview/CChordDisplay.h"
#include "chordview/ChordNotation.h"
#include "chordview/ViewPlacement.h"

#include <QFont>
#include <QPointer>
#include <QWidget>
#include <map>
#include <optional>

class QPushButton;

// The grand staff with the key signature and the four voices as whole notes.
class GrandStaffWidget : public QWidget {
public:
    explicit GrandStaffWidget(QWidget* parent);
    void SetChord(const std::optional<ShownChord>& chord);
    // What is drawn: the four voices placed, empty when no chord is shown.
    const std::vector<PlacedVoice>& Voices() const { return voices_; }
    int Signature() const { return signature_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal LineY(Clef clef, int position) const;
    std::vector<PlacedVoice> voices_;
    int signature_ = 0;
};

// A piano keyboard with the voices' keys marked S, A, T, B.
class KeyboardWidget : public QWidget {
public:
    static constexpr int kLowest = 36;  // C2
    static constexpr int kHighest = 96; // C7
    explicit KeyboardWidget(QWidget* parent);
    void SetChord(const std::optional<ShownChord>& chord);
    // The keys marked, each with the letters of its voices ("S", "TA" for a unison).
    const std::map<int, QString>& Marks() const { return marks_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::map<int, QString> marks_;
    int lowest_ = kLowest;
    int highest_ = kHighest;
};

// The numeral with its stacked figures, the key, and on a wrong answer what was answered and what played.
class NumeralWidget : public QWidget {
public:
    explicit NumeralWidget(QWidget* parent);
    void SetChord(const std::optional<ShownChord>& chord);
    const Numeral& Shown() const { return numeral_; }
    const QString& KeyLine() const { return keyLine_; }
    const QString& AnswerLine() const { return answerLine_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // One text of the numeral as it is drawn: its font, where its baseline starts and the box of its ink.
    struct Piece {
        QString text;
        QFont font;
        QPointF origin;
        QRectF ink;
    };
    // The numeral's symbol, its quality sign and its figures as they are drawn, at full size.
    struct Arrangement {
        Piece symbol;
        Piece quality;
        std::vector<Piece> figures;
    };
    Arrangement Arrange() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Numeral numeral_;
    QString keyLine_;
    QString answerLine_;
};

class ChordView : public QWidget {
    Q_OBJECT
public:
    ChordView(CChordDisplay& display, QWidget* mainWindow);
    ~ChordView() override;

    // Shows or hides the window and remembers it. The first time it goes where it was when the program last
    // ended, if that still fits on a screen, else beside the main window.
    void SetOpen(bool open);
    // Whether it was open when the program last ended, and where.
    static bool WasOpen();
    void SaveSettings() const;

    const GrandStaffWidget& Staff() const { return *staff_; }
    const KeyboardWidget& Keyboard() const { return *keyboard_; }
    const NumeralWidget& NumeralPart() const { return *numeral_; }
    QPushButton* ArpeggioButton() const { return arpeggio_; }
    QPushButton* AboutChordButton() const { return about_; }

signals:
    // The user closed the window itself.
    void closedByUser();
    // The student asked for the keyboard here while the window was closed.
    void openRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Staff and numeral side by side over the keyboard, or all one under the other for a narrow room.
    enum class Shape { Wide, Tall };
    void LayOut(Shape shape);
    // Each shape's natural and smallest size, in the order of Shape.
    std::vector<ViewShape> Shapes();
    // The main window's buttons on the screen, shown or not.
    std::vector<QRect> ButtonAreas() const;
    // The saved place and shape, when they fit the screens as they are now.
    bool RestorePlace();
    void Refresh();
    void PlaceBesideMainWindow();
    // The application is quitting: the windows it closes now stay as the student left them.
    void ProgramEnding();
    // Gives the keyboard back to the main window.
    void ReturnActivation();
    // The shortcuts, on this window and the main window.
    void AddKeys();
    // The keyboard comes here at the student's asking, with the focus on the staff, and goes back to the
    // control of the main window that had it.
    void TakeKeyboard();
    void GiveBackKeyboard();
    // The window refuses the focus again.
    void LeaveKeyboard();

    CChordDisplay& display_;
    QWidget* mainWindow_;
    GrandStaffWidget* staff_;
    KeyboardWidget* keyboard_;
    NumeralWidget* numeral_;
    QPushButton* arpeggio_;
    QPushButton* bass_;
    QPushButton* soprano_;
    // The manual's theory page of the chord shown.
    QPushButton* about_;
    Shape shape_ = Shape::Wide;
    bool placed_ = false;
    // Whether the student has it open: quitting the program closes every window, and that is no choice of
    // theirs.
    bool open_ = false;
    bool ending_ = false;
    bool keyboardHere_ = false;
    QPointer<QWidget> returnTo_;
};
