// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocols/xmlrpc_call.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <charconv>
#include <limits>

namespace platform {
namespace {

// Builds the call's XML document. The writer escapes what XML reserves, so a parameter "a<b" goes
// out as a&lt;b and cannot break the markup. Without a parameter, params is still written, as an
// empty pair of tags.
std::string callBody(const std::string& method, const std::optional<std::string>& parameter) {
    QByteArray body;
    QXmlStreamWriter xml(&body);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("methodCall"));
    xml.writeTextElement(QStringLiteral("methodName"), QString::fromStdString(method));
    xml.writeStartElement(QStringLiteral("params"));
    // An element without content would be written <params/>, which flrig's server, looking
    // for the text "<params>", would not see.
    xml.writeCharacters(QString());
    if (parameter) {
        xml.writeStartElement(QStringLiteral("param"));
        xml.writeStartElement(QStringLiteral("value"));
        xml.writeTextElement(QStringLiteral("string"), QString::fromStdString(*parameter));
        xml.writeEndElement();
        xml.writeEndElement();
    }
    // Closes params; methodCall is still open and is closed by writeEndDocument().
    xml.writeEndElement();
    xml.writeEndDocument();
    return body.toStdString();
}

// Strips XML's four white space characters from both ends. The result is a view into the caller's
// text, so that text must outlive it; blank text gives an empty view.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// A decimal integer within [low, high], with an optional sign, as XML-RPC writes one.
std::optional<std::int64_t> readInteger(std::string_view text, std::int64_t low,
                                        std::int64_t high) {
    text = trimmed(text);
    // from_chars reads a minus sign but not a plus, so the plus is dropped here. A digit must
    // follow it, else "+-5" would be read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    }
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the whole text: "12x" stops at the x and fails, as do empty text and a
    // number too large for 64 bits.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (number < low || number > high) return std::nullopt;
    return number;
}

// Reads the grammar of a methodResponse with QXmlStreamReader, one element at a time. Every
// reading function starts on its element's start and ends on its end, or fails.
class ResponseReader {
public:
    // fromRawData does not copy, so the body must live, unchanged, as long as the reader.
    explicit ResponseReader(const std::string& body)
        : xml_(QByteArray::fromRawData(body.data(), static_cast<qsizetype>(body.size()))) {}

    // The answer starts as NotXmlRpc and gets another kind only once its part has been read whole,
    // so an early return of it reports failure. The last check returns a fresh answer instead,
    // since by then a kind and value are set that must not get out.
    XmlRpcAnswer read() {
        XmlRpcAnswer answer;
        if (!nextStart(u"methodResponse")) return answer;
        if (!nextTag()) return answer;
        if (xml_.isStartElement() && xml_.name() == u"params") {
            if (!nextStart(u"param") || !nextStart(u"value")) return answer;
            auto value = readValue(0);
            // readValue() stopped on </value>, so these two ends are </param> and </params>. A
            // second param makes the answer fail here.
            if (!value || !nextEnd() || !nextEnd()) return answer;
            answer.kind = XmlRpcAnswer::Kind::Value;
            answer.value = std::move(*value);
        } else if (xml_.isStartElement() && xml_.name() == u"fault") {
            if (!nextStart(u"value")) return answer;
            const auto value = readValue(0);
            if (!value || !nextEnd()) return answer;
            // member() gives null for a value that is not a struct, so the check below covers that
            // case as well as a missing member. Members other than these two are ignored.
            const XmlRpcValue* code = value->member("faultCode");
            const XmlRpcValue* text = value->member("faultString");
            if (!code || code->type != XmlRpcValue::Type::Integer || !text ||
                text->type != XmlRpcValue::Type::String) {
                return answer;
            }
            answer.kind = XmlRpcAnswer::Kind::Fault;
            answer.fault_code = code->integer;
            answer.fault_text = text->text;
        } else {
            return answer;
        }
        // </methodResponse>, then nothing but the end of the document.
        if (!nextEnd() || nextTag() || xml_.hasError() || !xml_.atEnd()) return {};
        return answer;
    }

private:
    // Moves to the next start or end element. Fails on text that is not white space (mixed
    // content has no place in XML-RPC), on a document type declaration, at the end and on
    // malformed XML.
    bool nextTag() {
        while (!xml_.atEnd()) {
            switch (xml_.readNext()) {
                case QXmlStreamReader::StartElement:
                case QXmlStreamReader::EndElement:
                    return true;
                case QXmlStreamReader::Characters:
                    if (!xml_.isWhitespace()) return false;
                    break;
                case QXmlStreamReader::StartDocument:
                case QXmlStreamReader::Comment:
                case QXmlStreamReader::ProcessingInstruction:
                    break;
                default:  // DTD, entity references, errors, the end
                    return false;
            }
        }
        return false;
    }
    // Moves the reader on even when it fails, so a caller cannot try a second name after it. Where
    // several elements are possible, callers use nextTag() and look at the name themselves.
    bool nextStart(QStringView name) {
        return nextTag() && xml_.isStartElement() && xml_.name() == name;
    }
    // No name is needed: the XML reader reports a mismatched end tag as an error, so an end
    // element seen here closes the innermost open one.
    bool nextEnd() { return nextTag() && xml_.isEndElement(); }

    // The text of the element the reader is on, which holds no element; the reader ends on its
    // end.
    std::optional<std::string> elementText() {
        // A child element raises an error in the reader, so the one check below catches both that
        // and malformed XML. An empty element gives an empty string, not a failure.
        const QString text = xml_.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (xml_.hasError()) return std::nullopt;
        return text.toStdString();
    }

    // On <value>; ends on </value>.
    std::optional<XmlRpcValue> readValue(int depth) {
        // The outermost value has depth 0 and each array or struct around a value adds one, so
        // depth 32 is still read and 33 fails. This bounds the recursion between readValue() and
        // readTyped().
        if (depth > kMaxXmlRpcDepth) return std::nullopt;
        XmlRpcValue value;
        QString untyped;
        // Text straight in <value> is a string; white space around a typed element is not.
        for (;;) {
            switch (xml_.readNext()) {
                case QXmlStreamReader::Characters:
                    // Text can come in pieces, as when a comment splits it, so it is gathered:
                    // "ab", a comment and "cd" give "abcd".
                    untyped += xml_.text();
                    continue;
                case QXmlStreamReader::Comment:
                case QXmlStreamReader::ProcessingInstruction:
                    continue;
                case QXmlStreamReader::EndElement:
                    // The value ended without a typed element. Its text is kept with its white
                    // space, and <value/> gives an empty string.
                    value.type = XmlRpcValue::Type::String;
                    value.text = untyped.toStdString();
                    return value;
                case QXmlStreamReader::StartElement:
                    // Leaves only the switch; the break after it leaves the loop, with the reader
                    // on the type's element.
                    break;
                default:
                    return std::nullopt;
            }
            break;
        }
        if (!untyped.trimmed().isEmpty()) return std::nullopt;
        if (!readTyped(value, depth) || !nextEnd()) return std::nullopt;
        return value;
    }

    // On the type's element inside <value>; ends on its end.
    bool readTyped(XmlRpcValue& value, int depth) {
        // Copied because the reader moves on below, while the type is still compared after the
        // element's text has been read.
        const std::string type = xml_.name().toString().toStdString();
        if (type == "array") {
            value.type = XmlRpcValue::Type::Array;
            if (!nextStart(u"data")) return false;
            while (nextTag()) {
                // readValue() leaves the reader on </value>, so an end element here can only be
                // </data>. An empty array arrives here on the first pass.
                if (xml_.isEndElement()) return nextEnd();  // </data>, then </array>
                if (xml_.name() != u"value") return false;
                auto item = readValue(depth + 1);
                if (!item) return false;
                value.items.push_back(std::move(*item));
            }
            return false;
        }
        if (type == "struct") {
            value.type = XmlRpcValue::Type::Struct;
            while (nextTag()) {
                if (xml_.isEndElement()) return true;
                // The name must come before the value; a member written the other way round fails.
                if (xml_.name() != u"member" || !nextStart(u"name")) return false;
                const auto name = elementText();
                if (!name || !nextStart(u"value")) return false;
                auto member = readValue(depth + 1);
                if (!member || !nextEnd()) return false;
                member->name = *name;
                // A repeated name is kept as another item, and member() then finds the first.
                value.items.push_back(std::move(*member));
            }
            return false;
        }
        const auto text = elementText();
        if (!text) return false;
        if (type == "string") {
            value.type = XmlRpcValue::Type::String;
            value.text = *text;
            return true;
        }
        if (type == "i4" || type == "int" || type == "i8") {
            // Only i8 gets the full 64 bits: 2147483648 is refused as i4 or int but read as i8.
            const bool wide = type == "i8";
            const auto number = readInteger(*text,
                                            wide ? std::numeric_limits<std::int64_t>::min()
                                                 : std::numeric_limits<std::int32_t>::min(),
                                            wide ? std::numeric_limits<std::int64_t>::max()
                                                 : std::numeric_limits<std::int32_t>::max());
            if (!number) return false;
            value.type = XmlRpcValue::Type::Integer;
            value.integer = *number;
            return true;
        }
        if (type == "boolean") {
            // "true" and "false" are refused; only the numbers 0 and 1 pass.
            const auto flag = readInteger(*text, 0, 1);
            if (!flag) return false;
            value.type = XmlRpcValue::Type::Boolean;
            value.integer = *flag;
            return true;
        }
        if (type == "double") {
            const std::string_view digits = trimmed(*text);
            // Digits, a sign and a point as XML-RPC writes a double; no words (inf, nan).
            if (digits.empty() ||
                digits.find_first_not_of("0123456789+-.eE") != std::string_view::npos) {
                return false;
            }
            bool ok = false;
            const double real =
                QString::fromUtf8(digits.data(), static_cast<qsizetype>(digits.size()))
                    .toDouble(&ok);
            // The character check lets through shapes such as "1-2"; the conversion refuses those,
            // and values too large for a double.
            if (!ok) return false;
            value.type = XmlRpcValue::Type::Double;
            value.real = real;
            return true;
        }
        if (type == "base64" || type == "dateTime.iso8601" || type == "nil") {
            // The content is dropped but the value still counts as read, so a struct with a date
            // among its members does not fail as a whole.
            value.type = XmlRpcValue::Type::Other;
            value.text = type;
            return true;
        }
        return false;
    }

    QXmlStreamReader xml_;
};

}  // namespace

// The pointer leads into items, so it holds only while this value lives and its items are not
// changed.
const XmlRpcValue* XmlRpcValue::member(std::string_view member_name) const {
    if (type != Type::Struct) return nullptr;
    for (const XmlRpcValue& item : items) {
        if (item.name == member_name) return &item;
    }
    return nullptr;
}

std::string xmlrpcRequest(const std::string& host, const std::string& method,
                          const std::optional<std::string>& parameter) {
    // Built before the head, because Content-Length needs its size in bytes, not characters.
    const std::string body = callBody(method, parameter);
    std::string request = "POST /RPC2 HTTP/1.1\r\nHost: " + host +
                          "\r\nUser-Agent: Tessaly\r\nContent-Type: text/xml\r\nContent-Length: " +
                          std::to_string(body.size()) + "\r\n\r\n";
    return request + body;
}

XmlRpcAnswer readXmlRpcAnswer(const std::string& body) { return ResponseReader(body).read(); }

std::string flrigHexFrame(const std::uint8_t* data, std::size_t size) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string text;
    // Two upper-case digits for each byte, high half first: FE 0A becomes "xFEx0A". No bytes give
    // an empty text.
    for (std::size_t i = 0; i < size; ++i) {
        text += 'x';
        text += kHex[data[i] >> 4];
        text += kHex[data[i] & 0x0F];
    }
    return text;
}

}  // namespace platform
