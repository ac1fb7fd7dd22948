/*
 * Builds and changes protobuf messages through reflection, knowing them only by type name. New
 * messages are filled field by field, going down into nested ones, while altered ones are parsed,
 * changed in a few places and written back. Both draw their values from the same mix of small,
 * telling and extreme numbers and odd texts. Corrupting works on the bytes alone and needs no
 * type.
 */
#include "robustness/RandomMessages.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <climits>

#include "base/Failure.h"

namespace robustness {
namespace {

namespace pb = google::protobuf;

// Ends the filling of types that contain themselves: depths 0 to 5 get fields, and a message at
// depth 6 stays empty.
constexpr int kDeepest = 5;
constexpr std::int64_t kExtremes[]{-1, -1000, 100, 9999, 1'000'000, INT_MAX, INT_MIN, INT64_MAX, INT64_MIN};
constexpr const char* kTexts[]{"", "yadianna", "houyiLV3", "LV", "../../x", "%s%d{}", "宙斯\n赫拉", "1,2;3|4_5:6"};

// Finds only types whose generated code is linked into the program, and throws for any other name.
// The caller owns the new, empty message.
std::unique_ptr<pb::Message> makeMessage(const std::string& typeName) {
    const pb::Descriptor* type = pb::DescriptorPool::generated_pool()->FindMessageTypeByName(typeName);
    if (!type) throw base::Failure("there is no message " + typeName);
    return std::unique_ptr<pb::Message>(pb::MessageFactory::generated_factory()->GetPrototype(type)->New());
}

template <class Value>
using Writer = void (pb::Reflection::*)(pb::Message*, const pb::FieldDescriptor*, Value) const;

} // namespace

std::string RandomMessages::invent(const std::string& typeName) {
    const auto message = makeMessage(typeName);
    fill(*message, 0);
    // The partial form writes the message even when required fields are unset.
    return message->SerializePartialAsString();
}

std::string RandomMessages::alter(const std::string& typeName, const std::string& payload) {
    const auto message = makeMessage(typeName);
    // The result is ignored on purpose: after a failed parse the fields read so far remain and are
    // altered, and an empty payload gives an empty message.
    message->ParsePartialFromString(payload);
    for (int count = m_random.between(1, 3); count > 0; --count) alterOneField(*message);
    return message->SerializePartialAsString();
}

std::string RandomMessages::corrupt(std::string payload) {
    // An empty payload must go this way, as it has no byte to pick below. The cut may keep the
    // full length, so the payload can come back unchanged.
    if (payload.empty() || m_random.chance(0.5))
        return payload.substr(0, m_random.between(0, static_cast<int>(payload.size())));
    for (int count = m_random.between(1, 3); count > 0; --count)
        m_random.pick(payload) = static_cast<char>(m_random.next());
    return payload;
}

void RandomMessages::fill(Message& message, int depth) {
    if (depth > kDeepest) return;
    const pb::Descriptor& type = *message.GetDescriptor();
    for (int index = 0; index < type.field_count(); ++index) {
        const Field& field = *type.field(index);
        // For a single field the chance converts to a count of 1 or 0, so about one in ten is left
        // out.
        int count = field.is_repeated() ? m_random.between(0, depth == 0 ? 8 : 3) : m_random.chance(0.9);
        while (count-- > 0) put(message, field, depth);
    }
}

void RandomMessages::alterOneField(Message& message) {
    const pb::Descriptor& type = *message.GetDescriptor();
    if (type.field_count() == 0) return;
    const Field* field = type.field(m_random.between(0, type.field_count() - 1));
    const pb::Reflection& access = *message.GetReflection();
    if (m_random.chance(0.15)) return access.ClearField(&message, field);
    // Plain fields always get a new value here. A message field is mostly entered instead, so that
    // the change lands deeper; an empty repeated one is left as it is.
    if (!field->message_type() || m_random.chance(0.1)) return put(message, *field, 1);
    if (!field->is_repeated()) return alterOneField(*access.MutableMessage(&message, field));
    if (const int size = access.FieldSize(message, field); size > 0)
        alterOneField(*access.MutableRepeatedMessage(&message, field, m_random.between(0, size - 1)));
}

void RandomMessages::put(Message& message, const Field& field, int depth) {
    using Access = pb::Reflection;
    const Access& access = *message.GetReflection();
    // Value is deduced from the two member pointers, and the 64-bit number is cast to it:
    // INT64_MAX becomes -1 in an int32 field.
    const auto write = [&]<class Value>(Writer<Value> set, Writer<Value> add, auto value) {
        (access.*(field.is_repeated() ? add : set))(&message, &field, static_cast<Value>(value));
    };
    switch (field.cpp_type()) {
        case Field::CPPTYPE_INT32: return write(&Access::SetInt32, &Access::AddInt32, number());
        case Field::CPPTYPE_INT64: return write(&Access::SetInt64, &Access::AddInt64, number());
        case Field::CPPTYPE_UINT32: return write(&Access::SetUInt32, &Access::AddUInt32, number());
        case Field::CPPTYPE_UINT64: return write(&Access::SetUInt64, &Access::AddUInt64, number());
        // Takes any number, not just those the enum names.
        case Field::CPPTYPE_ENUM: return write(&Access::SetEnumValue, &Access::AddEnumValue, number());
        case Field::CPPTYPE_FLOAT: return write(&Access::SetFloat, &Access::AddFloat, number());
        case Field::CPPTYPE_DOUBLE: return write(&Access::SetDouble, &Access::AddDouble, number());
        case Field::CPPTYPE_BOOL: return write(&Access::SetBool, &Access::AddBool, m_random.chance(0.5));
        case Field::CPPTYPE_STRING: return write(&Access::SetString, &Access::AddString, text());
        case Field::CPPTYPE_MESSAGE:
            return fill(
                field.is_repeated() ? *access.AddMessage(&message, &field) : *access.MutableMessage(&message, &field),
                depth + 1);
    }
}

std::int64_t RandomMessages::number() {
    const int roll = m_random.between(1, 10);
    if (roll <= 3) return m_random.between(0, 3);
    if (roll <= 5) return m_random.between(0, 20);
    // Of ten rolls, three give 0 to 3, two give 0 to 20, three a telling number and two an
    // extreme.
    return roll <= 8 ? m_random.pick(m_telling) : m_random.pick(kExtremes);
}

std::string RandomMessages::text() {
    if (m_random.chance(0.05)) return std::string(2000, 'W');
    return m_random.chance(0.3) ? std::to_string(number()) : m_random.pick(kTexts);
}

} // namespace robustness
