// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// XML-RPC as flrig's server (XmlRpc++) writes and reads it: the calls the flrig line makes, and
// every kind of answer read to what it holds, or refused.
#include "protocols/xmlrpc_call.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// A value as one line of text, so that a table can say what each answer must read as.
std::string describe(const XmlRpcValue& value) {
    // Each enumerator returns from its own case and there is no default, so a compiler that warns
    // about unhandled enumerators can point here when a type is added.
    switch (value.type) {
        case XmlRpcValue::Type::String:
            // The quotes make white space at either end and an empty text visible: an empty value
            // reads as string "", and "  x" followed by a tab keeps all its characters in the
            // comparison.
            return "string \"" + value.text + "\"";
        case XmlRpcValue::Type::Integer:
            // The width the sender declared is not shown: i4, int and i8 all read as "int", so the
            // table checks the number and not the element it came in.
            return "int " + std::to_string(value.integer);
        case XmlRpcValue::Type::Boolean:
            // A boolean is held in the integer field. Any value but 0 would print as true here, so
            // it is the table's case with 2 that checks the reader refuses such a number.
            return value.integer ? "true" : "false";
        case XmlRpcValue::Type::Double:
            // std::to_string writes six digits after the point, which is why -14070000.5 is
            // expected as -14070000.500000.
            return "double " + std::to_string(value.real);
        case XmlRpcValue::Type::Other:
            // For a type that is not read further, the text holds the element's name, so <nil/>
            // becomes "other nil" and the content of base64 does not appear.
            return "other " + value.text;
        case XmlRpcValue::Type::Array:
        case XmlRpcValue::Type::Struct: {
            // Arrays and structs both keep their children in items, in order; they differ here
            // only in the brackets and in the name put before each member.
            const bool is_struct = value.type == XmlRpcValue::Type::Struct;
            std::string text = is_struct ? "{" : "[";
            for (const XmlRpcValue& item : value.items) {
                // The text starts as one bracket, so a size above 1 means that an item is already
                // written and a comma is due. This holds because no description is empty; an array
                // without items stays "[]".
                if (text.size() > 1) text += ", ";
                if (is_struct) text += item.name + ": ";
                // Calls itself for the children, so nested values print from the outside in: a
                // list in a struct gives {freq: int 7, list: []}.
                text += describe(item);
            }
            return text + (is_struct ? "}" : "]");
        }
    }
    // Reached only if type holds none of the enumerators. No expected text in the table is "?", so
    // such a value fails its case.
    return "?";
}

// Puts value, fault and refusal into one kind of text, so that a single column of the table can
// expect any of them.
std::string describe(const XmlRpcAnswer& answer) {
    switch (answer.kind) {
        case XmlRpcAnswer::Kind::Value:
            return describe(answer.value);
        case XmlRpcAnswer::Kind::Fault:
            return "fault " + std::to_string(answer.fault_code) + " " + answer.fault_text;
        case XmlRpcAnswer::Kind::NotXmlRpc:
            // One text for every refusal: the cases check that an answer is refused, not for which
            // reason.
            return "not XML-RPC";
    }
    return "?";
}

// The result wrapped as XmlRpc++ wraps it, line ends and tab included.
std::string response(const std::string& value) {
    // The value goes in as markup, unescaped, so a case can pass broken or unknown elements. The
    // text before it is 57 bytes long, so the case cut to 60 bytes ends inside the opening <value>
    // tag, at "<va".
    return "<?xml version=\"1.0\"?>\r\n<methodResponse><params><param>\r\n\t" + value +
           "\r\n</param></params></methodResponse>\r\n";
}

// Both code and text are pasted between <value> tags as they are, so a case chooses typed or
// untyped values by passing the markup. Another text_name leaves the struct well formed but
// without a faultString member.
std::string fault(const std::string& code, const std::string& text,
                  const std::string& text_name = "faultString") {
    return "<?xml version=\"1.0\"?>\r\n<methodResponse><fault>\r\n\t<value><struct><member><name>"
           "faultCode</name><value>" +
           code + "</value></member><member><name>" + text_name + "</name><value>" + text +
           "</value></member></struct></value>\r\n</fault></methodResponse>\r\n";
}

// Only the arrays count towards depth, not the string in the middle: nested(0) is the bare string
// and nested(2) reads as [[string "x"]].
std::string nested(int depth) {
    std::string value = "<value>x</value>";
    // Builds from the inside out, one array around the value at each turn. The table uses it at
    // kMaxXmlRpcDepth, which must be read, and at one more, which must be refused.
    for (int i = 0; i < depth; ++i)
        value = "<value><array><data>" + value + "</data></array></value>";
    return value;
}

TEST(XmlRpcAnswer, ReadsEveryValueAndFaultAServerSends) {
    const struct {
        // Shown only when a case fails; it takes no part in the comparison.
        const char* what;
        std::string body;
        std::string reads_as;
    } cases[] = {
        // What flrig answers.
        {"a string without a type (cat_priority's OK)", response("<value>OK</value>"),
         "string \"OK\""},
        {"i4 (cat_priority without a radio)", response("<value><i4>0</i4></value>"), "int 0"},
        {"an empty string (get_xcvr before the radio is up)", response("<value></value>"),
         "string \"\""},
        {"flrig 2's NONE", response("<value>NONE</value>"), "string \"NONE\""},
        {"an array of strings (get_modes)",
         response("<value><array><data><value>LSB</value><value>USB</value></data></array>"
                  "</value>"),
         "[string \"LSB\", string \"USB\"]"},
        {"double (get_power)", response("<value><double>-14070000.5</double></value>"),
         "double -14070000.500000"},
        {"boolean", response("<value><boolean>1</boolean></value>"), "true"},
        // What other servers send the same values as.
        {"int with a sign", response("<value><int>+42</int></value>"), "int 42"},
        {"i8 past 32 bits", response("<value><i8>-4294967296</i8></value>"), "int -4294967296"},
        {"i4 at its bounds", response("<value><i4>-2147483648</i4></value>"), "int -2147483648"},
        {"a typed string, escaped, with white space kept",
         response("<value><string> a &lt;b&gt; &amp; &#65; </string></value>"),
         "string \" a <b> & A \""},
        {"a string without a type keeps its white space", response("<value>  x\t</value>"),
         "string \"  x\t\""},
        {"CDATA", response("<value><string><![CDATA[<OK>]]></string></value>"), "string \"<OK>\""},
        {"UTF-8 text", response("<value>Fran\xc3\xa7ois</value>"), "string \"Fran\xc3\xa7ois\""},
        {"a struct, and an empty array in it",
         response("<value><struct><member><name>freq</name><value><i4>7</i4></value></member>"
                  "<member><name>list</name><value><array><data/></array></value></member>"
                  "</struct></value>"),
         "{freq: int 7, list: []}"},
        {"comments between the elements",
         "<?xml version=\"1.0\"?><!-- a --><methodResponse><params><!-- b --><param><value>"
         "<i4>1</i4></value></param></params></methodResponse>",
         "int 1"},
        {"nil and base64 are other values",
         response("<value><array><data><value><nil/></value><value><base64>AA==</base64>"
                  "</value></data></array></value>"),
         "[other nil, other base64]"},
        {"nesting up to the limit", response(nested(kMaxXmlRpcDepth)),
         std::string(kMaxXmlRpcDepth, '[') + "string \"x\"" + std::string(kMaxXmlRpcDepth, ']')},
        // Faults.
        {"XmlRpc++'s fault", fault("<i4>-1</i4>", "rig.nothing: unknown method name"),
         "fault -1 rig.nothing: unknown method name"},
        {"a fault with int and a typed string",
         fault("<int>4</int>", "<string>Too many parameters</string>"),
         "fault 4 Too many parameters"},
        // Refused: not what an XML-RPC server sends.
        {"a fault without its string", fault("<i4>1</i4>", "words", "reason"), "not XML-RPC"},
        {"a fault whose code is text", fault("oops", "words"), "not XML-RPC"},
        {"not XML", "OK", "not XML-RPC"},
        {"an empty body", "", "not XML-RPC"},
        {"cut short", response("<value>OK</value>").substr(0, 60), "not XML-RPC"},
        {"a call, not a response", "<methodCall><methodName>x</methodName><params/></methodCall>",
         "not XML-RPC"},
        {"two results",
         "<methodResponse><params><param><value>a</value></param><param><value>b</value></param>"
         "</params></methodResponse>",
         "not XML-RPC"},
        {"no result", "<methodResponse><params></params></methodResponse>", "not XML-RPC"},
        {"more after the response", response("<value>OK</value>") + "<x/>", "not XML-RPC"},
        {"text beside a typed value", response("<value>a<i4>1</i4></value>"), "not XML-RPC"},
        {"an unknown type", response("<value><float>1</float></value>"), "not XML-RPC"},
        {"i4 past 32 bits", response("<value><i4>2147483648</i4></value>"), "not XML-RPC"},
        {"an integer with a fraction", response("<value><int>1.5</int></value>"), "not XML-RPC"},
        {"two signs", response("<value><int>+-1</int></value>"), "not XML-RPC"},
        {"a boolean that is 2", response("<value><boolean>2</boolean></value>"), "not XML-RPC"},
        {"a double that is a word", response("<value><double>nan</double></value>"), "not XML-RPC"},
        {"an element inside a string", response("<value><string>a<b/></string></value>"),
         "not XML-RPC"},
        {"an undeclared entity", response("<value>&nbsp;</value>"), "not XML-RPC"},
        {"entities declared in a document type (expanding a billion times)",
         "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
         "\"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>"
         "<methodResponse><params><param><value>&c;</value></param></params></methodResponse>",
         "not XML-RPC"},
        {"nesting past the limit", response(nested(kMaxXmlRpcDepth + 1)), "not XML-RPC"},
        {"a member without a name",
         response("<value><struct><member><value>1</value></member></struct></value>"),
         "not XML-RPC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // EXPECT rather than ASSERT, so one wrong case does not hide the ones after it.
        EXPECT_EQ(describe(readXmlRpcAnswer(c.body)), c.reads_as);
    }
}

TEST(XmlRpcAnswer, StructMembersAreFoundByName) {
    // The first member has no type and the second is an i4, so the lookup is tried on members of
    // different types and beyond the first position.
    const XmlRpcAnswer answer = readXmlRpcAnswer(
        response("<value><struct><member><name>a</name><value>1</value></member><member><name>"
                 "b</name><value><i4>2</i4></value></member></struct></value>"));
    // The checks below read answer.value, which says something only when the answer is a value, so
    // the test stops here otherwise.
    ASSERT_EQ(answer.kind, XmlRpcAnswer::Kind::Value);
    // Has to stop the test on null, because the next line dereferences the same lookup.
    ASSERT_NE(answer.value.member("b"), nullptr);
    EXPECT_EQ(answer.value.member("b")->integer, 2);
    EXPECT_EQ(answer.value.member("c"), nullptr);
    // The front item is itself the member named "a", so null here also shows that a lookup goes
    // through a value's items and does not match its own name.
    EXPECT_EQ(answer.value.items.front().member("a"), nullptr);  // a string has no members
}

// The exact bytes matter: flrig's server finds the elements by searching for their text.
TEST(XmlRpcRequest, CallsAsFlrigsServerReadsThem) {
    // Ends right after "Content-Length: ", so that each case can add the length of its own body.
    const std::string head =
        "POST /RPC2 HTTP/1.1\r\nHost: shack-pc\r\nUser-Agent: Tessaly\r\n"
        "Content-Type: text/xml\r\nContent-Length: ";
    const struct {
        const char* method;
        // Without a parameter the request still carries an empty <params></params> pair; the
        // element is not left out.
        std::optional<std::string> parameter;
        std::string body;
    } cases[] = {
        {"main.get_version", std::nullopt,
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><methodCall><methodName>main.get_version"
         "</methodName><params></params></methodCall>\n"},
        {"rig.cat_priority", std::string("x08x00x00x00x07"),
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><methodCall><methodName>rig.cat_priority"
         "</methodName><params><param><value><string>x08x00x00x00x07</string></value></param>"
         "</params></methodCall>\n"},
        // Text that XML gives a meaning to is escaped.
        {"rig.cat_string", std::string("<a & b>"),
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><methodCall><methodName>rig.cat_string"
         "</methodName><params><param><value><string>&lt;a &amp; b&gt;</string></value>"
         "</param></params></methodCall>\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        // The length is that of the body as sent, with the line end and after escaping: the 7
        // characters of "<a & b>" count as the 17 of "&lt;a &amp; b&gt;".
        EXPECT_EQ(xmlrpcRequest("shack-pc", c.method, c.parameter),
                  head + std::to_string(c.body.size()) + "\r\n\r\n" + c.body);
    }
}

TEST(FlrigHexFrame, EachByteAsXAndTwoCapitalDigits) {
    // The bytes cover the two things that can go wrong: 0x01 needs its leading zero, and 0xAF
    // needs capital letters. Five bytes give 15 characters.
    const std::uint8_t frame[] = {0x14, 0x57, 0x25, 0xAF, 0x01};
    EXPECT_EQ(flrigHexFrame(frame, sizeof frame), "x14x57x25xAFx01");
    // The length alone decides how much is read: with 0, nothing of the frame appears, not even an
    // x.
    EXPECT_EQ(flrigHexFrame(frame, 0), "");
}

}  // namespace
}  // namespace platform
