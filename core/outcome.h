#pragma once

#include <QString>

namespace tollmere {

// How a step of a job ended. A failure carries the text that the user sees:
// it names the file and says what is wrong with it. A cancel carries nothing:
// the user asked for it (a question answered Cancel, or Quit during a job).
class [[nodiscard]] Outcome {
public:
    enum class Kind { Done, Failed, Cancelled };

    static Outcome done() { return Outcome(Kind::Done, {}); }
    static Outcome failed(const QString &message) { return Outcome(Kind::Failed, message); }
    static Outcome cancelled() { return Outcome(Kind::Cancelled, {}); }

    Kind kind() const { return m_kind; }
    bool ok() const { return m_kind == Kind::Done; }
    const QString &message() const { return m_message; }

private:
    Outcome(Kind kind, QString message) : m_kind(kind), m_message(std::move(message)) {}

    Kind m_kind;
    QString m_message;
};

} // namespace tollmere
