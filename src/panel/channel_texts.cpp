// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/channel_texts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <exception>

#include "cat/radio.h"

namespace panel {
namespace {

// The context "Channels" has to match the one in the QT_TRANSLATE_NOOP marks below: the marks only
// let the translation tools collect the texts, and the look-up happens here. Without a match the
// English source text comes back.
QString inChannels(const char* source) { return QCoreApplication::translate("Channels", source); }

QString utf8(const std::string& text) { return QString::fromUtf8(text); }

// A frequency in MHz with at least three decimals and no trailing zeros beyond them.
QString megahertz(std::uint64_t hz) {
    // Padding to six digits keeps the zeros after the point: 7050000 Hz leaves 50000, which
    // becomes "050000", is trimmed to "050" and gives 7.050. 145662500 Hz gives 145.6625.
    QString digits = QString::number(hz % 1'000'000).rightJustified(6, QLatin1Char('0'));
    while (digits.size() > 3 && digits.endsWith(QLatin1Char('0'))) digits.chop(1);
    return QString::number(hz / 1'000'000) + QLatin1Char('.') + digits;
}

// An offset in kHz below 1 MHz when whole, in MHz otherwise.
QString offsetText(std::uint64_t hz) {
    // 600000 gives "600 kHz"; 12500 is no whole number of kHz and goes on to "0.0125 MHz".
    if (hz < 1'000'000 && hz % 1000 == 0)
        return QString::number(hz / 1000) + QStringLiteral(" kHz");
    // megahertz keeps three decimals, which an offset does not need: 7600000 gives "7.600", then
    // "7.6". The loop stops at the point, so 10000000 goes from "10.000" to "10." and then "10",
    // keeping the zero of the ten.
    QString text = megahertz(hz);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text + QStringLiteral(" MHz");
}

// 1188 gives "118.8 Hz". Whole division and remainder keep the one decimal exact.
QString toneText(std::uint16_t tenths_hz) {
    return QStringLiteral("%1.%2 Hz").arg(tenths_hz / 10).arg(tenths_hz % 10);
}

// The code's decimal digits are the ones shown, filled to three with zeros: 23 gives "DCS 023".
QString dcsText(std::uint16_t code) {
    return QStringLiteral("DCS %1").arg(code, 3, 10, QLatin1Char('0'));
}

}  // namespace

// Collects the parts that apply and joins them at the end, so a part left out leaves no stray
// separator. An unnamed channel begins with its frequency.
QString channelLabel(const channels::Channel& channel) {
    const QString separator = QStringLiteral(" \u00B7 ");
    QStringList parts;
    if (!channel.name.empty()) parts << utf8(channel.name);
    // The radio's name for the mode it is set to (CHIRP's NFM is its FM-N); the file's own for
    // one it has not.
    const auto radio_mode = cat::mode_name(channel.settings.mode);
    // The refusal is tested first, so a channel refused for its mode shows what the file asked for
    // even when settings.mode has a name. The radio's name is passed with its length, as a view
    // need not end in a zero.
    const QString mode =
        channel.refusal.kind == channels::Refusal::Kind::Mode || !radio_mode
            ? utf8(channel.mode)
            : QString::fromLatin1(radio_mode->data(), static_cast<qsizetype>(radio_mode->size()));
    parts << megahertz(channel.frequency_hz) + QStringLiteral(" MHz ") + mode;
    // Shift and tone are shown for FM only; in another mode they are left out even when the
    // channel has them set.
    if (channel.fm()) {
        if (channel.shift != cat::RepeaterShift::Simplex) {
            // The sign and the offset form one part, since + binds tighter than <<. Any shift
            // other than Simplex and Plus gets the minus sign.
            parts << (channel.shift == cat::RepeaterShift::Plus ? QStringLiteral("+")
                                                                : QStringLiteral("\u2212")) +
                         offsetText(channel.offset_hz);
        }
        // Tone and ToneSquelch read the same tone field, so only the "TSQL " prefix tells them
        // apart: "118.8 Hz" against "TSQL 118.8 Hz".
        switch (channel.tone_mode) {
            case cat::ToneMode::Tone:
                parts << toneText(channel.ctcss_tenths_hz);
                break;
            case cat::ToneMode::ToneSquelch:
                parts << QStringLiteral("TSQL ") + toneText(channel.ctcss_tenths_hz);
                break;
            case cat::ToneMode::Dcs:
                parts << dcsText(channel.dcs_code);
                break;
            case cat::ToneMode::Off:
                break;
        }
    }
    //: Beside a channel of the list that is for listening only (CHIRP's duplex "off").
    if (channel.receive_only) parts << inChannels(QT_TRANSLATE_NOOP("Channels", "receive only"));
    return parts.join(separator);
}

// Each kind returns its own whole sentence, so a translator can reorder the words around the
// value. There is no default, which lets compilers warn when a new kind has no case here; the last
// return serves a value outside the enum.
QString refusalText(const channels::Refusal& refusal) {
    using Why = channels::Refusal::Kind;
    // Cross tone and odd split have no place for a value and leave it unused.
    const QString value = utf8(refusal.value);
    switch (refusal.kind) {
        case Why::None:
            return {};
        case Why::Mode:
            return inChannels(QT_TRANSLATE_NOOP(
                                  "Channels", "The radio cannot be set to the mode '%1' over CAT"))
                .arg(value);
        case Why::CtcssTone:
            return inChannels(QT_TRANSLATE_NOOP("Channels",
                                                "%1 Hz is not one of the radio's 50 CTCSS tones"))
                .arg(value);
        case Why::DcsCode:
            return inChannels(QT_TRANSLATE_NOOP("Channels",
                                                "DCS %1 is not one of the radio's 104 DCS codes"))
                .arg(value);
        case Why::ReversedTone:
            return inChannels(
                       QT_TRANSLATE_NOOP("Channels",
                                         "Reversed tone or DCS polarity (%1): the radio has none"))
                .arg(value);
        case Why::CrossTone:
            return inChannels(QT_TRANSLATE_NOOP(
                "Channels", "Cross tone: the radio keeps one tone or code for both ways"));
        case Why::OddSplit:
            return inChannels(QT_TRANSLATE_NOOP(
                "Channels", "Odd split: the radio takes only a repeater shift over CAT"));
        case Why::OutsideBands:
            // The value must be a decimal number of Hz here, because stoull throws on text without
            // one: "145662500" is shown as 145.6625. Both arguments go into one arg call, which
            // fills the two places in a single pass.
            return inChannels(
                       QT_TRANSLATE_NOOP("Channels", "%1 MHz is outside the radio's bands (%2)"))
                .arg(megahertz(std::stoull(refusal.value)),
                     QString::fromLatin1(cat::band_list().data(),
                                         static_cast<qsizetype>(cat::band_list().size())));
        case Why::BroadcastBand:
            // As for OutsideBands, the value has to be digits in Hz for stoull.
            return inChannels(
                       QT_TRANSLATE_NOOP(
                           "Channels",
                           "%1 MHz is in the broadcast band, where the radio takes wide FM only"))
                .arg(megahertz(std::stoull(refusal.value)));
        // The value stays in Hz as it stands, since rounding or a change of unit could hide the
        // digit that breaks the step.
        case Why::Not10HzSteps:
            return inChannels(
                       QT_TRANSLATE_NOOP("Channels", "%1 Hz is not in the radio's 10 Hz steps"))
                .arg(value);
        case Why::Offset:
            return inChannels(
                       QT_TRANSLATE_NOOP("Channels",
                                         "An offset of %1 Hz is not in 10 Hz steps below 1000 MHz"))
                .arg(value);
    }
    return {};
}

// Gives only the reason, without file or line: loadChannelFile sets it behind "%1 line %2: ", so
// these texts start in lower case or with the quoted value.
QString problemText(const channels::Problem& problem) {
    using Kind = channels::Problem::Kind;
    const QString value = utf8(problem.value);
    switch (problem.kind) {
        case Kind::NotAFrequency:
            return inChannels(QT_TRANSLATE_NOOP("Channels", "'%1' is not a frequency")).arg(value);
        case Kind::NotAnOffset:
            return inChannels(QT_TRANSLATE_NOOP("Channels", "'%1' is not an offset")).arg(value);
        case Kind::NotATone:
            return inChannels(QT_TRANSLATE_NOOP("Channels", "'%1' is not a tone")).arg(value);
        case Kind::NotADcsCode:
            return inChannels(QT_TRANSLATE_NOOP("Channels", "'%1' is not a DCS code")).arg(value);
        case Kind::UnknownDuplex:
            return inChannels(QT_TRANSLATE_NOOP("Channels",
                                                "'%1' is not a duplex (+, -, split, off or empty)"))
                .arg(value);
        case Kind::UnknownTone:
            return inChannels(QT_TRANSLATE_NOOP(
                                  "Channels",
                                  "'%1' is not a tone mode (Tone, TSQL, DTCS, Cross or empty)"))
                .arg(value);
        case Kind::MissingFields:
            return inChannels(QT_TRANSLATE_NOOP("Channels", "too few fields (%1)")).arg(value);
        case Kind::LineTooLong:
            return inChannels(QT_TRANSLATE_NOOP("Channels", "longer than %1 bytes")).arg(value);
        case Kind::UnclosedQuote:
            // This kind and NotUtf8 do not show the value.
            return inChannels(QT_TRANSLATE_NOOP("Channels", "a quoted field is not closed"));
        case Kind::NotUtf8:
            return inChannels(QT_TRANSLATE_NOOP("Channels", "not UTF-8 text"));
    }
    return {};
}

QString frequencyBoxText(std::uint32_t steps_10hz, cat::FrequencyUnit* unit) {
    // 100 steps of 10 Hz make 1 kHz. 1407400 steps give "14074" in kHz; 1407450 steps leave a
    // remainder of 50, so the unit turns to Hz and the text is "14074500". The caller must take
    // the unit back together with the text, or the number is read a thousandfold wrong.
    if (*unit == cat::FrequencyUnit::kHz && steps_10hz % 100 == 0) {
        return QString::number(steps_10hz / 100);
    }
    *unit = cat::FrequencyUnit::Hz;
    // Widened before multiplying: above 429496729 steps the product no longer fits 32 bits.
    return QString::number(std::uint64_t{steps_10hz} * 10);
}

QString channelStepName(cat::ChannelStep step) {
    switch (step) {
        case cat::ChannelStep::Mode:
            return inChannels(QT_TRANSLATE_NOOP("Channels", "mode"));
        case cat::ChannelStep::Frequency:
            return inChannels(QT_TRANSLATE_NOOP("Channels", "frequency"));
        case cat::ChannelStep::Shift:
            return inChannels(QT_TRANSLATE_NOOP("Channels", "repeater shift"));
        case cat::ChannelStep::Offset:
            return inChannels(QT_TRANSLATE_NOOP("Channels", "offset"));
        case cat::ChannelStep::ToneMode:
            return inChannels(QT_TRANSLATE_NOOP("Channels", "tone mode"));
        case cat::ChannelStep::CtcssTone:
            return inChannels(QT_TRANSLATE_NOOP("Channels", "CTCSS tone"));
        case cat::ChannelStep::DcsCode:
            return inChannels(QT_TRANSLATE_NOOP("Channels", "DCS code"));
    }
    return {};
}

// Each failure returns early with `list` empty and the reason in `summary`, so a caller tells
// success by `list` alone. Bad rows are no failure: the list is kept and they are reported beside
// it.
ChannelLoad loadChannelFile(const QString& path) {
    ChannelLoad load;
    // Set before the file is opened, because the failure texts need it too.
    load.file_name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        load.summary = inChannels(QT_TRANSLATE_NOOP("Channels", "Can't read %1: %2"))
                           .arg(load.file_name, file.errorString());
        return load;
    }
    // Refuses a large file before any of it is in memory. The size can be reported as 0 for files
    // that Unix makes up on reading, such as those in /proc, so the read below has its own bound.
    if (file.size() > static_cast<qint64>(channels::kMaxFileBytes)) {
        load.summary =
            inChannels(
                QT_TRANSLATE_NOOP("Channels", "%1 is larger than %2 MiB, the most a list may be"))
                .arg(load.file_name)
                .arg(channels::kMaxFileBytes / (1024 * 1024));
        return load;
    }
    // One byte more than the bound tells a file that grew while it was read.
    const QByteArray bytes = file.read(static_cast<qint64>(channels::kMaxFileBytes) + 1);
    // An empty result counts as a failure only when the file reports an error; a file that is
    // simply empty goes on to read_channels, which judges it.
    if (bytes.size() > static_cast<qsizetype>(channels::kMaxFileBytes) ||
        (bytes.isEmpty() && file.error() != QFileDevice::NoError)) {
        load.summary = inChannels(QT_TRANSLATE_NOOP("Channels", "Can't read %1: %2"))
                           .arg(load.file_name, file.errorString());
        return load;
    }
    // The view borrows from `bytes`, which lives until this function returns. Passing the length
    // keeps a zero byte in the file from ending the text early.
    channels::ReadResult read = channels::read_channels(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!read.list) {
        using Kind = channels::FileProblem::Kind;
        // The three texts all take the file name as %1 and the line as %2, so one chain of arg
        // calls after the switch fills whichever was chosen. A new text has to keep these two
        // places.
        const char* why = nullptr;
        switch (read.problem.kind) {
            case Kind::NotText:
                why = QT_TRANSLATE_NOOP("Channels", "%1 line %2: not a text file");
                break;
            case Kind::NeitherFormat:
                why = QT_TRANSLATE_NOOP(
                    "Channels", "%1 line %2: neither a CHIRP CSV header nor a gqrx bookmarks file");
                break;
            case Kind::NoFrequency:
                why = QT_TRANSLATE_NOOP("Channels",
                                        "%1 line %2: CHIRP's header has no Frequency column");
                break;
        }
        load.summary = inChannels(why).arg(load.file_name).arg(read.problem.line);
        return load;
    }
    // read.list is moved from here, so everything below reads the list through `load`.
    load.list = std::move(read.list);
    const channels::ChannelList& list = *load.list;
    for (const channels::BadRow& row : list.bad_rows) {
        load.skipped << inChannels(QT_TRANSLATE_NOOP("Channels", "%1 line %2: %3"))
                            .arg(load.file_name)
                            .arg(row.line)
                            .arg(problemText(row.problem));
    }
    QStringList summary;
    // Only the first skipped row goes into the summary, ahead of the counts; the others stay in
    // `skipped`.
    if (!load.skipped.isEmpty()) summary << load.skipped.front();
    summary
        << inChannels(QT_TRANSLATE_NOOP("Channels", "channels read: %1")).arg(list.channels.size());
    if (!list.bad_rows.empty()) {
        summary << inChannels(QT_TRANSLATE_NOOP("Channels", "rows skipped: %1"))
                       .arg(list.bad_rows.size());
    }
    if (list.row_limit_reached) {
        summary << inChannels(QT_TRANSLATE_NOOP("Channels", "only the first %1 rows were read"))
                       .arg(channels::kMaxRows);
    }
    if (load.skipped.isEmpty()) summary.front().prepend(load.file_name + QStringLiteral(": "));
    load.summary = summary.join(QStringLiteral("; "));
    return load;
}

}  // namespace panel
