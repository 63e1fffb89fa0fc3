#pragma once

#include <QStringList>

namespace tavik::exchange {

/// The order in which the files waiting in "exp" arrived, so that the later copy of anything has the last
/// word whatever the names. It is stored in a hidden file of that folder at every arrival, before the file
/// takes its place, and so outlives a reception that breaks off and the program.
class Arrival_Order {
public:
    /// The stored order.
    Arrival_Order();

    /// `name` arrives now, after every other file.
    void Arrive(const QString& name);
    /// Those of `names` not recorded yet came by another way, or before the order was kept: they arrived
    /// before every recorded file, in the order of their modification times.
    void Arrive_Before_All(const QStringList& names);
    /// `names` came out of `container`, and so arrived when it did, in this order.
    void Arrive_With(const QString& container, const QStringList& names);
    /// `names` sorted oldest first; those not recorded come first, in the order given.
    QStringList Oldest_First(QStringList names) const;
    /// Forgets every file that has gone from the folder.
    void Forget_Gone();

private:
    void Store() const;

    QStringList m_names;
};

} // namespace tavik::exchange
