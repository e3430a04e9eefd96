/*
 * Forms a catch hierarchy: DivzeroExc, OverflowExc and InvalidFpOpExc are caught as MathExc, and
 * all classes here as BaseExc or std::exception. The derived classes add no state and pass their
 * text down to BaseExc.
 */
#ifndef ZID_ZIDEXC_H
#define ZID_ZIDEXC_H

// Exception classes of the Zid layer. Every exception carries a fixed message
// text, which what() returns unchanged.

#include <exception>
#include <string>

namespace Zid {

class BaseExc : public std::exception
{
  public:
    // Null gives an empty message, because a std::string must not be built from a null pointer.
    explicit BaseExc(const char* message = "");
    explicit BaseExc(const std::string& message);
    BaseExc(const BaseExc&) = default;
    BaseExc& operator=(const BaseExc&) = default;
    ~BaseExc() noexcept override;

    // The pointer leads into m_message, so it is valid only while this exception object lives.
    const char* what() const noexcept override;
    const std::string& message() const noexcept { return m_message; }

  private:
    std::string m_message;
};

// The destructor is only declared here; a new class also needs its definition in ZidExc.cpp, or
// linking fails.
#define ZID_DEFINE_EXC(name, base)                                           \
    class name : public base                                                 \
    {                                                                        \
      public:                                                                \
        explicit name(const char* message = "") : base(message) {}           \
        explicit name(const std::string& message) : base(message) {}         \
        ~name() noexcept override;                                           \
    };

ZID_DEFINE_EXC(ArgExc, BaseExc)
ZID_DEFINE_EXC(LogicExc, BaseExc)
ZID_DEFINE_EXC(NoImplExc, BaseExc)
ZID_DEFINE_EXC(MathExc, BaseExc)
ZID_DEFINE_EXC(DivzeroExc, MathExc)
ZID_DEFINE_EXC(OverflowExc, MathExc)
ZID_DEFINE_EXC(InvalidFpOpExc, MathExc)

} // namespace Zid

#endif
