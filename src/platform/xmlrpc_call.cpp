// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/xmlrpc_call.h"

#include <xmlrpc-c/base.h>

#include <cstdlib>
#include <memory>

namespace platform {
namespace {

// An xmlrpc-c error environment, cleaned up however the function ends.
struct Env {
    Env() { xmlrpc_env_init(&env); }
    ~Env() { xmlrpc_env_clean(&env); }
    Env(const Env&) = delete;
    Env& operator=(const Env&) = delete;
    bool failed() const { return env.fault_occurred != 0; }
    xmlrpc_env env;
};

// Lets unique_ptr drop the reference a value was created with. unique_ptr skips its deleter for
// null, so a constructor that failed and left null needs no special care.
struct ValueRelease {
    void operator()(xmlrpc_value* value) const { xmlrpc_DECREF(value); }
};
using Value = std::unique_ptr<xmlrpc_value, ValueRelease>;

struct BlockRelease {
    void operator()(xmlrpc_mem_block* block) const { xmlrpc_mem_block_free(block); }
};

// Builds the XML of a call with no parameter or one string parameter. Each library step reports
// through `env`, which is checked before its result is used; a failure at any step gives an empty
// string, and whatever was built so far is released on the way out.
std::string callBody(const std::string& method, const std::optional<std::string>& parameter) {
    Env env;
    Value params(xmlrpc_array_new(&env.env));
    if (env.failed()) return {};
    if (parameter) {
        Value text(xmlrpc_string_new_lp(&env.env, parameter->size(), parameter->data()));
        if (env.failed()) return {};
        // The array takes a reference of its own, so `text` may release its one at the end of this
        // block.
        xmlrpc_array_append_item(&env.env, params.get(), text.get());
        if (env.failed()) return {};
    }
    std::unique_ptr<xmlrpc_mem_block, BlockRelease> block(xmlrpc_mem_block_new(&env.env, 0));
    if (env.failed()) return {};
    xmlrpc_serialize_call2(&env.env, block.get(), method.c_str(), params.get(), xmlrpc_dialect_i8);
    if (env.failed()) return {};
    // The block carries its size and no terminating zero, so the length must be passed along.
    return std::string(static_cast<const char*>(xmlrpc_mem_block_contents(block.get())),
                       xmlrpc_mem_block_size(block.get()));
}

}  // namespace

std::string xmlrpcRequest(const std::string& host, const std::string& method,
                          const std::optional<std::string>& parameter) {
    // The body comes first because Content-Length needs its size in bytes.
    const std::string body = callBody(method, parameter);
    std::string request = "POST /RPC2 HTTP/1.1\r\nHost: " + host +
                          "\r\nUser-Agent: Tessaly\r\nContent-Type: text/xml\r\nContent-Length: " +
                          std::to_string(body.size()) + "\r\n\r\n";
    return request + body;
}

XmlRpcAnswer readXmlRpcAnswer(const std::string& body) {
    Env env;
    xmlrpc_value* raw = nullptr;
    int fault_code = 0;
    const char* fault_text = nullptr;
    // Three outcomes: `env` failed (not a readable response), `fault_text` set (the server
    // answered with a fault), or `raw` holding a value whose reference is ours to release.
    xmlrpc_parse_response2(&env.env, body.data(), body.size(), &raw, &fault_code, &fault_text);
    XmlRpcAnswer answer;
    if (env.failed()) return answer;
    if (fault_text) {
        answer.kind = XmlRpcAnswer::Kind::Fault;
        answer.number = fault_code;
        answer.text = fault_text;
        // The library allocated this string with malloc; it is freed only after `answer.text` has
        // its copy.
        std::free(const_cast<char*>(fault_text));
        return answer;
    }
    // Taken over only here, since neither earlier return leaves a value to release.
    const Value value(raw);
    switch (xmlrpc_value_type(value.get())) {
        case XMLRPC_TYPE_STRING: {
            const char* text = nullptr;
            size_t length = 0;
            // Read with its length, so that a zero byte inside the string does not cut it short.
            // The text is again an allocated copy, freed below.
            xmlrpc_read_string_lp(&env.env, value.get(), &length, &text);
            if (env.failed()) return answer;
            answer.kind = XmlRpcAnswer::Kind::String;
            answer.text.assign(text, length);
            std::free(const_cast<char*>(text));
            return answer;
        }
        case XMLRPC_TYPE_INT: {
            int number = 0;
            xmlrpc_read_int(&env.env, value.get(), &number);
            if (env.failed()) return answer;
            answer.kind = XmlRpcAnswer::Kind::Integer;
            answer.number = number;
            return answer;
        }
        // The 64-bit form ends as the same Kind::Integer, so a caller need not know which width
        // the server chose.
        case XMLRPC_TYPE_I8: {
            xmlrpc_int64 number = 0;
            xmlrpc_read_i8(&env.env, value.get(), &number);
            if (env.failed()) return answer;
            answer.kind = XmlRpcAnswer::Kind::Integer;
            answer.number = number;
            return answer;
        }
        default:
            answer.kind = XmlRpcAnswer::Kind::Other;
            return answer;
    }
}

// Writes each byte as 'x' and two upper-case digits, high half first: FE 0A becomes "xFEx0A",
// where 0xFE >> 4 is 15 ('F') and 0xFE & 0x0F is 14 ('E'). A size of 0 gives an empty string.
std::string flrigHexFrame(const std::uint8_t* data, std::size_t size) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
        text += 'x';
        text += kHex[data[i] >> 4];
        text += kHex[data[i] & 0x0F];
    }
    return text;
}

}  // namespace platform
