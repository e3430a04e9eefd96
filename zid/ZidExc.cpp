#include "ZidExc.h"

namespace Zid {

BaseExc::BaseExc(const char* message) : m_message(message ? message : "") {}
BaseExc::BaseExc(const std::string& message) : m_message(message) {}
BaseExc::~BaseExc() noexcept = default;

const char* BaseExc::what() const noexcept { return m_message.c_str(); }

// Out-of-line destructors anchor each class's type information in this
// library, so every module of the process catches the same types.
ArgExc::~ArgExc() noexcept = default;
LogicExc::~LogicExc() noexcept = default;
NoImplExc::~NoImplExc() noexcept = default;
MathExc::~MathExc() noexcept = default;
DivzeroExc::~DivzeroExc() noexcept = default;
OverflowExc::~OverflowExc() noexcept = default;
InvalidFpOpExc::~InvalidFpOpExc() noexcept = default;

} // namespace Zid
