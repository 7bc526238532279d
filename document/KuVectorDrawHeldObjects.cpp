// TKuVectorDraw: the objects a load holds until it takes them in.
#include "document/KuVectorDrawHeldObjects.h"

#include "objects/KuVectorObject.h"
#include "platform/SurfaceItem.h"

TKuVectorDraw::THeldObjects::THeldObjects(TKuVectorDraw &draw, bool documentHasRuler)
    : m_draw(draw), m_outer(draw.m_held), m_hasRuler(documentHasRuler)
{
    m_draw.m_held = this;
}

TKuVectorDraw::THeldObjects::~THeldObjects()
{
    {
        SurfaceItem::DisposalBatch batch;
        // Each leaves the holding by itself; the last first, as the list removes them fastest.
        for (int i = m_list.Count() - 1; i >= 0; --i)
            if (i < m_list.Count())
                delete m_list.At(i);
    }
    m_draw.m_held = m_outer;
}

void TKuVectorDraw::THeldObjects::Add(TKuVectorObject *object)
{
    m_list.Append(object);
    m_members.insert(object);
}

bool TKuVectorDraw::THeldObjects::Remove(const TKuVectorObject *object)
{
    if (m_members.erase(object) == 0)
        return false;
    m_list.Remove(object);
    return true;
}

std::vector<TKuVectorObject *> TKuVectorDraw::THeldObjects::Release()
{
    std::vector<TKuVectorObject *> objects = m_list.Entries();
    m_list = TKuVectorObjectList();
    m_members.clear();
    m_draw.m_held = m_outer;
    return objects;
}
