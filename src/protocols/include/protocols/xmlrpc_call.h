// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// XML-RPC calls and their answers as text: the XML is written and read by Qt Core's XML stream
// writer and reader (the same library on every system the panel runs on), and this carries it
// over HTTP. No I/O.

// The HTTP request that calls `method` at `host` with one string parameter (UTF-8), or none.
std::string xmlrpcRequest(const std::string& host, const std::string& method,
                          const std::optional<std::string>& parameter);

// One XML-RPC value as a server sent it.
struct XmlRpcValue {
    enum class Type {
        String,   // text holds it (a value without a type is a string too)
        Integer,  // i4, int or i8: integer holds it
        Boolean,  // integer holds 0 or 1
        Double,   // real holds it
        Array,    // items hold the elements in order
        Struct,   // items hold the members in order, each with its name
        Other,    // base64, dateTime.iso8601, nil: text holds the type's name
    };
    Type type = Type::Other;
    std::string text;
    std::int64_t integer = 0;
    double real = 0;
    std::vector<XmlRpcValue> items;
    std::string name;  // a struct member's name

    bool isString(std::string_view expected) const {
        return type == Type::String && text == expected;
    }
    // The member of a struct with that name; none when there is none or this is no struct.
    const XmlRpcValue* member(std::string_view member_name) const;
};

// What an XML-RPC response body held.
struct XmlRpcAnswer {
    enum class Kind {
        Value,      // value holds the one result
        Fault,      // the server refused the call: fault_code and fault_text say why
        NotXmlRpc,  // the body is not an XML-RPC response
    };
    Kind kind = Kind::NotXmlRpc;
    XmlRpcValue value;
    std::int64_t fault_code = 0;
    std::string fault_text;
};

// Reads a response body. Values nested deeper than kMaxXmlRpcDepth, a document type declaration
// (which could declare entities) and anything outside the grammar make it NotXmlRpc.
XmlRpcAnswer readXmlRpcAnswer(const std::string& body);
inline constexpr int kMaxXmlRpcDepth = 32;

// flrig's form of a CAT frame for rig.cat_priority and rig.cat_string: each byte as xHH.
std::string flrigHexFrame(const std::uint8_t* data, std::size_t size);

}  // namespace platform
