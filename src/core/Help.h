#pragma once
// The manual, as the windows ask for it: at a tab, or at a topic. A topic is a keyword id of the compiled
// manual; the ids the program asks for are named below and in harmony/TheoryTopics.h.

#include <QString>

class IHelp {
public:
    enum class Tab { Contents, Index, Search };

    virtual ~IHelp() = default;
    virtual void Open(Tab tab) = 0;
    // Opens the manual at the page the topic names.
    virtual void ShowTopic(const QString& topic) = 0;
};

// The pages the windows' Help buttons open.
namespace HelpTopic {
inline constexpr char Chooser[] = "dialog.chooser";
inline constexpr char Playback[] = "dialog.playback";
inline constexpr char Options[] = "dialog.options";
inline constexpr char Browse[] = "dialog.browse";
inline constexpr char Print[] = "dialog.print";
inline constexpr char CustomEditor[] = "dialog.custom";
inline constexpr char ChooseStudent[] = "dialog.student";
} // namespace HelpTopic
