#ifndef MAYAHOST_MTYPEID_H
#define MAYAHOST_MTYPEID_H

// A node type's 32-bit id: a 24-bit prefix and an 8-bit id within it, or one whole number.
class MTypeId {
public:
    MTypeId() = default;
    explicit MTypeId(unsigned int id) : id_(id) {}
    MTypeId(unsigned int prefix, unsigned int id) : id_(((prefix & 0xFFFFFFu) << 8) | (id & 0xFFu)) {}

    unsigned int id() const { return id_; }
    bool operator==(const MTypeId& other) const { return id_ == other.id_; }
    bool operator!=(const MTypeId& other) const { return id_ != other.id_; }

private:
    unsigned int id_ = 0;
};

#endif
