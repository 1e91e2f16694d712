/*
 * Turns the edit state into the 524-byte block of the picture file and back. Both directions walk
 * the fields in the same order. The writer appends big-endian words to a growing byte array, and
 * the reader advances a raw pointer by each field's size. So encode and decode must list the
 * fields identically, and any change to one needs the same change to the other and to the 131-word
 * layout. Floats travel as their bit patterns, rectangles as four words and names as fixed 12-byte
 * NUL-padded fields.
 */
#include "editstatecodec.h"

#include "picturefields.h"
#include "picturelayout.h"

#include <cstring>

namespace {

class WordWriter
{
public:
    void word(qint32 value)
    {
        char bytes[4];
        PictureFields::int2ch4(value, bytes);
        m_block.append(bytes, 4);
    }
    void real(float value)
    {
        // The float's bits are copied rather than converted, so NaN and every other value reads
        // back bit for bit.
        quint32 bits;
        std::memcpy(&bits, &value, sizeof bits);
        word(qint32(bits));
    }
    // Width and height in 32-bit wrap-around arithmetic, so that any
    // rectangle read from a file is written back to the same words.
    void rect(const QRect &r)
    {
        word(r.left());
        word(r.top());
        // Example: left 10, right 19 gives width 10. With left INT_MAX and right INT_MIN, the
        // unsigned difference wraps to 2, which the reader's x + width − 1 turns back into
        // INT_MIN.
        word(qint32(quint32(r.right()) - quint32(r.left()) + 1u));
        word(qint32(quint32(r.bottom()) - quint32(r.top()) + 1u));
    }
    // A name longer than 11 UTF-8 bytes is cut at a character boundary, so the field always ends
    // in a NUL.
    void name(const QString &text) { m_block.append(PictureFields::textField(text, PictureLayout::ToolNameBytes)); }

    QByteArray m_block;
};

class WordReader
{
public:
    // No bounds are checked, so the caller must pass a block holding every field that decode
    // reads.
    explicit WordReader(const char *block) : m_at(block) {}

    qint32 word()
    {
        const qint32 value = PictureFields::ch42int(m_at);
        m_at += 4;
        return value;
    }
    float real()
    {
        const quint32 bits = quint32(word());
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    // right = x + width − 1, bottom = y + height − 1 (wrapping, not overflowing,
    // for the nonsense a damaged file may hold).
    QRect rect()
    {
        const quint32 x = quint32(word());
        const quint32 y = quint32(word());
        const quint32 width = quint32(word());
        const quint32 height = quint32(word());
        return QRect(QPoint(qint32(x), qint32(y)), QPoint(qint32(x + width - 1u), qint32(y + height - 1u)));
    }
    QString name()
    {
        const QString text = PictureFields::fieldText(m_at, PictureLayout::ToolNameBytes);
        m_at += PictureLayout::ToolNameBytes;
        return text;
    }

private:
    const char *m_at;
};

} // namespace

QByteArray EditStateCodec::encode(const ImageRedackState &state)
{
    WordWriter out;
    // The assert below checks that the fields written add up to exactly EditStateBytes.
    out.m_block.reserve(PictureLayout::EditStateBytes);
    out.word(state.markerFlags);
    out.word(state.imageMode);
    out.word(state.palette);
    out.word(state.scaleMode);

    const StateMachine::_ColorScaleState &scale = state.colorScaleState;
    // The one-byte mode is widened as unsigned, so −1 is written as 255.
    out.word(quint8(scale.mode));
    out.rect(scale.upperArrow);
    out.rect(scale.upperArrowText);
    out.rect(scale.upperShade);
    out.rect(scale.lowerArrow);
    out.rect(scale.lowerArrowText);
    out.rect(scale.lowerShade);
    out.rect(scale.colorBar);
    out.real(scale.upperThreshold);
    out.real(scale.lowerThreshold);
    out.real(scale.scaleBottom);
    out.real(scale.scaleTop);

    const StateMachine::_ImageState &image = state.imageState;
    out.word(quint8(image.mode));
    out.rect(image.pipRect);
    out.real(image.distance);
    out.real(image.fusionRatio);
    out.word(image.x);
    out.word(image.y);
    out.real(image.zoom);

    const StateMachine::_CustomTempMenuState &tools = state.customTempMenuState;
    // Each slot takes 14 words: two 12-byte names of 3 words each and two rectangles of 4 words
    // each.
    for (int i = 0; i < StateMachine::_CustomTempMenuState::Slots; ++i) {
        out.name(tools.name[i]);
        out.rect(tools.frame[i]);
        out.rect(tools.nameLabel[i]);
        out.name(tools.difference[i]);
    }
    Q_ASSERT(out.m_block.size() == PictureLayout::EditStateBytes);
    return out.m_block;
}

ImageRedackState EditStateCodec::decode(const char *block)
{
    WordReader in(block);
    ImageRedackState state;
    state.markerFlags = in.word();
    state.imageMode = in.word();
    state.palette = in.word();
    state.scaleMode = in.word();

    StateMachine::_ColorScaleState &scale = state.colorScaleState;
    // Going through quint8 keeps only the low byte, so 255 becomes −1 again and stray high bits in
    // a damaged file are dropped.
    scale.mode = qint8(quint8(in.word()));
    scale.upperArrow = in.rect();
    scale.upperArrowText = in.rect();
    scale.upperShade = in.rect();
    scale.lowerArrow = in.rect();
    scale.lowerArrowText = in.rect();
    scale.lowerShade = in.rect();
    scale.colorBar = in.rect();
    scale.upperThreshold = in.real();
    scale.lowerThreshold = in.real();
    scale.scaleBottom = in.real();
    scale.scaleTop = in.real();

    StateMachine::_ImageState &image = state.imageState;
    image.mode = qint8(quint8(in.word()));
    image.pipRect = in.rect();
    image.distance = in.real();
    image.fusionRatio = in.real();
    image.x = in.word();
    image.y = in.word();
    image.zoom = in.real();

    StateMachine::_CustomTempMenuState &tools = state.customTempMenuState;
    for (int i = 0; i < StateMachine::_CustomTempMenuState::Slots; ++i) {
        tools.name[i] = in.name();
        tools.frame[i] = in.rect();
        tools.nameLabel[i] = in.rect();
        tools.difference[i] = in.name();
    }
    return state;
}
