#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <typeinfo>

class QWidget;

// The program factory of the main window: program id -> a function that creates the
// screen (no parent; the main window embeds it). Each subsystem library fills it
// explicitly at start-up (registerFrontdeskScreens(registry) and so on), so no screen
// depends on static registration that the linker may drop.
class ScreenRegistry
{
public:
    using Factory = std::function<QWidget *()>;

    // The program ids the room-management factory knows, in its order. Only these can
    // be registered; a known id nobody registered opens nothing.
    static const QStringList &KnownProgramIds();
    static bool IsKnownProgramId(const QString &programId);

    // Returns false (and registers nothing) for an id the factory does not know.
    bool add(const QString &programId, Factory factory);
    // The screen class built for the id with the arguments given (kept by value; std::cref
    // for a table row that outlives the registry). The registry then knows the id's class
    // without building a screen: the program index is checked against it.
    template <class Screen, class... Args> bool add(const QString &programId, Args... args)
    {
        return add(programId, Factory([args...] { return new Screen(args...); }), typeid(Screen));
    }
    bool contains(const QString &programId) const { return m_factories.contains(programId); }
    QStringList programIds() const { return m_factories.keys(); }

    // A new screen for the id, or nullptr when none is registered (exact, case-sensitive).
    QWidget *create(const QString &programId) const;
    // The class registered for the id ("TfrmDAI010"), empty for one registered by a bare factory.
    QString screenClass(const QString &programId) const { return m_classes.value(programId); }

private:
    bool add(const QString &programId, Factory factory, const std::type_info &screen);

    QHash<QString, Factory> m_factories;
    QHash<QString, QString> m_classes;
};
