               KA
