#pragma once

#include "sample/recording.h"

namespace tavik {

/// The two files that a recorder leaves on its stick.
struct Stick_Image {
    QByteArray master;
    QByteArray data;

    /// Has the seconds of the last 1,048 minutes only, as the recorder does.
    static Stick_Image Rxn_101(const Recording& recording);
    /// Its blocks start after two marker blocks; erased ones fill it up to the size that tells the model.
    static Stick_Image Rxn_210(const Recording& recording);

    /// Creates the folder when it is missing.
    void Write_To(const QString& folder) const;
};

/// The block of an "RXN 210" for one minute of the day.
QByteArray Block_210(QDate date, int minute, const QString& driver, const Driven_Day& day);

} // namespace tavik
