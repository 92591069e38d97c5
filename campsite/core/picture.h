#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QSize>

#include <utility>

/// An image object's picture, as campsite files and the clipboard store it: the
/// picture block (graphic class as a short string, "TBitmap"; a 4-byte size S;
/// S bytes that begin with a complete BMP file). The block is kept byte for
/// byte, so it is written back exactly as it was read or copied, bytes after
/// the bitmap included.
///
/// Decoding is shared: pictures made from equal blocks share one QByteArray and
/// one decoded QImage, so a layout of a thousand tents decodes the tent once.
///
/// Decoded pixels are bounded for all pictures together, not per picture: a
/// file may hold thousands of pictures that are small as bytes and large as
/// pixels. The pictures used last keep their pixels up to kDecodedBudget bytes;
/// the others keep only their block and are decoded again when they are drawn.
class Picture {
public:
    /// The bytes of decoded pixels kept at once; beyond it, the pictures used
    /// longest ago give theirs up. The one picture in use always keeps its own.
    static constexpr qint64 kDecodedBudget = 16 * 1024 * 1024;
    /// No picture block beyond this many bytes is decoded: the image reader
    /// allocates at most 256 MB for a picture, and a bitmap file holds at
    /// most two bytes for each byte of pixels decoded (run-length coding of
    /// single pixels), some headers and a palette besides. A file reader
    /// skips larger blocks without reading them.
    static constexpr qint64 kLargestBlock = 2 * 256 * 1024 * 1024 + 64 * 1024;

    /// No picture.
    Picture() = default;
    Picture(const Picture& other);
    Picture(Picture&& other) noexcept : m_shared(std::exchange(other.m_shared, nullptr)) {}
    Picture& operator=(const Picture& other);
    Picture& operator=(Picture&& other) noexcept;
    ~Picture();

    /// The picture of a picture block; a null picture when the block is not a
    /// readable "TBitmap" block.
    static Picture fromBlock(const QByteArray& block);
    /// The same for a block that lies in a larger buffer (a file being read):
    /// the bytes are copied only when no living picture has them already.
    static Picture fromBlock(QByteArrayView block);
    /// The picture of a complete BMP file (wrapped in a "TBitmap" block).
    static Picture fromBmpFile(const QByteArray& bmpFile);

    bool isNull() const { return !m_shared; }
    /// The picture block exactly as read or made; empty for no picture.
    QByteArray block() const;
    /// The natural size in pixels, known without decoding.
    QSize size() const;
    /// The decoded picture at its natural size, decoded again if its pixels
    /// were given up; a null image for no picture.
    QImage image() const;
    /// A number that identifies the picture's pixels for as long as any
    /// picture of its block lives, and is never used again afterwards: the key
    /// of copies drawn from them.
    qint64 cacheKey() const;

    /// The bytes of decoded pixels that pictures hold now.
    static qint64 decodedBytes();

    friend bool operator==(const Picture& a, const Picture& b);

    struct Shared; ///< the block and its decoded image, shared by equal pictures

private:
    static Picture fromBlock(QByteArrayView block, const QByteArray* owner);
    /// A picture that holds \a shared, counted.
    explicit Picture(const Shared* shared);

    /// Counted by the pictures that hold it (a pointer, not two: an image
    /// object among a million labels costs little); the last one frees it.
    const Shared* m_shared = nullptr;
};
