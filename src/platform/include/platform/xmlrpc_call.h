// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// XML-RPC calls and their answers as text, through xmlrpc-c (Debian's libxmlrpc-core-c3): the
// library writes and reads the XML, this only carries it over HTTP. No Qt, no I/O.

// The HTTP request that calls `method` at `host` with one string parameter, or none.
std::string xmlrpcRequest(const std::string& host, const std::string& method,
                          const std::optional<std::string>& parameter);

// What an XML-RPC response body held.
struct XmlRpcAnswer {
    enum class Kind {
        String,     // text holds it
        Integer,    // number holds it
        Other,      // a value of another type
        Fault,      // the server refused the call: number is its code, text its words
        NotXmlRpc,  // the body is not an XML-RPC response
    };
    Kind kind = Kind::NotXmlRpc;
    std::string text;
    std::int64_t number = 0;
};

XmlRpcAnswer readXmlRpcAnswer(const std::string& body);

// flrig's form of a CAT frame for rig.cat_priority and rig.cat_string: each byte as xHH.
std::string flrigHexFrame(const std::uint8_t* data, std::size_t size);

}  // namespace platform
