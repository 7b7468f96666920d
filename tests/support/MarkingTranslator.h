#pragma once
// A translator that marks every text it is asked for and remembers who asked: a text shown unmarked never
// went through Qt's translation, and the contexts asked say which catalogue each text would come from.

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QTranslator>
#include <set>
#include <utility>

class MarkingTranslator : public QTranslator {
public:
    static inline const QString kOpen = QStringLiteral("\u27e6");
    static inline const QString kClose = QStringLiteral("\u27e7");

    MarkingTranslator() { QCoreApplication::installTranslator(this); }
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr,
                      int = -1) const override {
        const QMutexLocker lock(&mutex_);
        asked_.emplace(QString::fromUtf8(context), QString::fromUtf8(source));
        return kOpen + QString::fromUtf8(source) + kClose;
    }

    static bool IsMarked(const QString& text) { return text.startsWith(kOpen) && text.endsWith(kClose); }

    // Every (context, source) asked since the last Clear.
    std::set<std::pair<QString, QString>> Asked() const {
        const QMutexLocker lock(&mutex_);
        return asked_;
    }
    // The program's contexts asked since the last Clear; Qt's own ("QPlatformTheme", "QShortcut": a Q and a
    // capital) are left out.
    std::set<QString> ProgramContexts() const {
        std::set<QString> contexts;
        for (const auto& [context, source] : Asked())
            if (!(context.size() > 1 && context[0] == QLatin1Char('Q') && context[1].isUpper()))
                contexts.insert(context);
        return contexts;
    }
    void Clear() {
        const QMutexLocker lock(&mutex_);
        asked_.clear();
    }

private:
    mutable QMutex mutex_;
    mutable std::set<std::pair<QString, QString>> asked_;
};
